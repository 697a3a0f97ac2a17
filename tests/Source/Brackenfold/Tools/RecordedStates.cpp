/*
 * Keeps one journal for all recorded states, so a test reads their events in the order they
 * happened.
 */
#include "tests/Source/Brackenfold/Tools/RecordedStates.h"

#include "Platform/Object/Reflection/Registration.h"

std::vector<std::string>& URecordedState::Journal()
{
	// Lives as long as the process: entries pile up across tests until one clears them.
	static std::vector<std::string> Entries;
	return Entries;
}

void URecordedState::Write(const std::string& Event) const
{
	std::string Name = GetClass()->GetName();
	// "RecordedStateA" is written as "StateA".
	Journal().push_back(Name.substr(std::string("Recorded").size()) + "." + Event);
}

IMPLEMENT_CLASS(URecordedState, "/Script/BrackenfoldTests")
{
	Class.Function("HandleChildResult", &ThisClass::HandleChildResult, {"UserData"});
}

IMPLEMENT_CLASS(URecordedStateA, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(URecordedStateB, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(URecordedStateC, "/Script/BrackenfoldTests")
{
}
