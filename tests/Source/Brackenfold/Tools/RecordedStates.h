// States that write every event the machine sends them into one journal, as "StateA.BeforeActive";
// a test may give a state something to do when it becomes ready, and a parent's reflected return
// method writes what it was handed.
#pragma once

#include "Source/Brackenfold/FSMStates/FSMState.h"

#include <functional>
#include <string>
#include <vector>

class URecordedState : public UFSMState
{
	DECLARE_CLASS(URecordedState, UFSMState)

public:
	static std::vector<std::string>& Journal();

	void BeforeActive() override { Write("BeforeActive"); }
	void StateReady() override
	{
		Write("StateReady");
		if (OnReady)
		{
			OnReady(*this);
		}
	}
	void AfterInactive() override { Write("AfterInactive"); }
	void Update(float DeltaSeconds) override
	{
		(void)DeltaSeconds;
		++Updates;
	}
	// The script return method.
	void HandleChildResult(UObject* Result) { Write("Returned " + (Result != nullptr ? Result->GetName() : std::string("nothing"))); }

	void Write(const std::string& Event) const;

	std::function<void(URecordedState&)> OnReady;
	int32 Updates = 0;
};

class URecordedStateA : public URecordedState
{
	DECLARE_CLASS(URecordedStateA, URecordedState)
};

class URecordedStateB : public URecordedState
{
	DECLARE_CLASS(URecordedStateB, URecordedState)
};

class URecordedStateC : public URecordedState
{
	DECLARE_CLASS(URecordedStateC, URecordedState)
};
