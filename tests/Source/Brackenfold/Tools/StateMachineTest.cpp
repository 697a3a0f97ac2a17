// The state machine with states that record what it tells them: requests wait for the next
// update and the first of a frame wins, children return to the parent that entered them, the
// events come in a fixed order per kind of transition, and user data follows its rules.
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Tools/RecordedStates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using FJournal = std::vector<std::string>;

// Holds one machine per test. No engine loop runs here: a transition is applied only when the test
// calls Frame.
class StateMachine : public ::testing::Test
{
protected:
	StateMachine()
	{
		Machine = NewObject<UFSM>();
		// The fixture is not a reflected object, so its pointer alone does not keep the machine
		// through the garbage collection that one test runs.
		Machine->AddToRoot();
		// The journal is shared by all recorded states and outlives the machine, so entries of an
		// earlier test must go.
		URecordedState::Journal().clear();
	}
	~StateMachine() override { Machine->RemoveFromRoot(); }

	template <typename StateType>
	StateType* State() const
	{
		// GetState makes the state on the first request and returns the same object afterwards. A
		// test can therefore set a hook on a state before it is entered, but calling this also
		// adds to the created states.
		return Cast<StateType>(Machine->GetState(StateType::StaticClass()));
	}

	// Everything written since the last call.
	static FJournal TakeJournal()
	{
		// A moved-from vector has no guaranteed content, hence the clear that follows.
		FJournal Entries = std::move(URecordedState::Journal());
		URecordedState::Journal().clear();
		return Entries;
	}

	void Frame() const { Machine->Update(1.0f / 60.0f); }

	FBFScopedFeatureFlags FeatureFlags;
	UFSM* Machine = nullptr;
};
}

// A is held as the pending request, so B finds the place taken and is dropped. Two frames then
// give A two updates and B none.
TEST_F(StateMachine, TheFirstRequestOfAFrameWinsAndTheSecondIsLost)
{
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	Machine->ChangeState(URecordedStateB::StaticClass(), nullptr);
	EXPECT_EQ(Machine->GetCurrentState(), nullptr) << "nothing changes before the update";
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>());
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>()) << "the second request was dropped, not queued";
	EXPECT_EQ(State<URecordedStateA>()->Updates, 2) << "updated in the frame it became current";
	EXPECT_EQ(State<URecordedStateB>()->Updates, 0);
}

TEST_F(StateMachine, ARequestMadeWhileATransitionIsAppliedWaitsForTheNextUpdate)
{
	// The hook asks for B while the change to A is still being applied. The request must be
	// accepted, not lost to the one in progress, and yet not run in the same update.
	State<URecordedStateA>()->OnReady = [](URecordedState& Ready) { Ready.ChangeState(URecordedStateB::StaticClass(), nullptr); };
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>());
	EXPECT_TRUE(Machine->HasPendingTransition());
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateB>());
}

// A enters B as its child, then the child is changed to C and back to B. The suspended stack stays
// [A] throughout, so the return goes to A and calls the method given on entering the first child.
TEST_F(StateMachine, AChildChangedTwiceReturnsToItsParentWithTheFirstReturnMethod)
{
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	Frame();
	std::vector<UObject*> Returned;
	State<URecordedStateA>()->EnterChildStateNative(URecordedStateB::StaticClass(), nullptr,
		FNativeStateReturnMethod::CreateLambda([&Returned](UObject* Data) { Returned.push_back(Data); }));
	Frame();
	for (UClass* Next : {URecordedStateC::StaticClass(), URecordedStateB::StaticClass()})
	{
		Machine->ChangeState(Next, nullptr);
		Frame();
		EXPECT_EQ(Machine->GetSuspendedStates(), std::vector<UFSMState*>{State<URecordedStateA>()}) << "a change neither pushes nor pops";
	}
	UObject* Result = NewObject<UObject>(GetTransientPackage(), "Result");
	// Drops the entries of the changes so far, leaving only those of the return to compare.
	TakeJournal();
	Machine->ReturnFromChildState(Result);
	EXPECT_TRUE(Machine->GetSuspendedStates().empty()) << "the parent leaves the stack when the return is asked for";
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>());
	EXPECT_EQ(Returned, std::vector<UObject*>{Result});
	EXPECT_EQ(TakeJournal(), (FJournal{"StateB.AfterInactive", "StateA.BeforeActive"})) << "no StateReady on a return";
}

TEST_F(StateMachine, AReturnWithoutAParentIsIgnored)
{
	// A child entered while no state is current has no parent to go back to.
	Machine->EnterChildStateNative(URecordedStateC::StaticClass(), nullptr, {});
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateC>());
	EXPECT_TRUE(Machine->GetSuspendedStates().empty());
	// Tried twice, to show that an ignored return leaves nothing behind that would alter the next
	// one.
	for (int32 Attempt = 0; Attempt < 2; ++Attempt)
	{
		Machine->ReturnFromChildState(nullptr);
		EXPECT_FALSE(Machine->HasPendingTransition());
		Frame();
		EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateC>());
	}
}

TEST_F(StateMachine, WhileUpdatesAreDisabledTheRequestWaits)
{
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	// Set after the request, so the test covers a transition already waiting when updates stop.
	Machine->bDisableUpdate = true;
	Frame();
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), nullptr);
	EXPECT_TRUE(Machine->HasPendingTransition());
	Machine->bDisableUpdate = false;
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>());
	// Three frames ran, but only the last one with updates enabled counts.
	EXPECT_EQ(State<URecordedStateA>()->Updates, 1);
}

TEST_F(StateMachine, EachKindOfTransitionSendsItsEventsInOrder)
{
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	Frame();
	FStateReturnMethodDelegate ReturnMethod;
	// Bound to B because B is the current state when the child is entered, and so the parent that
	// gets the result.
	ReturnMethod.BindUFunction(State<URecordedStateB>(), "HandleChildResult");
	struct FCase
	{
		const char* Kind;
		std::function<void()> Request;
		FJournal Expected;
	};
	// The cases build on each other and cannot be reordered: A changes to B, B enters C, C returns
	// to B, and B changes to itself. The last shows that a change to the current state is a full
	// exit and entry.
	const FCase Cases[] = {
		{"change", [&] { Machine->ChangeState(URecordedStateB::StaticClass(), nullptr); },
			{"StateA.AfterInactive", "StateB.BeforeActive", "StateB.StateReady"}},
		{"enter child", [&] { Machine->EnterChildState(URecordedStateC::StaticClass(), nullptr, ReturnMethod); },
			{"StateB.AfterInactive", "StateC.BeforeActive", "StateC.StateReady"}},
		{"return", [&] { Machine->ReturnFromChildState(nullptr); },
			{"StateC.AfterInactive", "StateB.BeforeActive", "StateB.Returned nothing"}},
		{"change to the current state", [&] { Machine->ChangeState(URecordedStateB::StaticClass(), nullptr); },
			{"StateB.AfterInactive", "StateB.BeforeActive", "StateB.StateReady"}},
	};
	for (const FCase& Case : Cases)
	{
		// Before the first case this also discards what entering A wrote.
		TakeJournal();
		Case.Request();
		Frame();
		EXPECT_EQ(TakeJournal(), Case.Expected) << Case.Kind;
	}
}

TEST_F(StateMachine, UserDataIsReplacedOnEntryAndKeptOnAReturn)
{
	UObject* First = NewObject<UObject>(GetTransientPackage(), "First");
	Machine->ChangeState(URecordedStateA::StaticClass(), First);
	EXPECT_EQ(First->GetOuter(), State<URecordedStateA>()) << "a change moves the data under its target";
	Frame();
	EXPECT_EQ(State<URecordedStateA>()->UserData, First);

	UObject* ForChild = NewObject<UObject>(GetTransientPackage(), "ForChild");
	Machine->EnterChildStateNative(URecordedStateC::StaticClass(), ForChild, {});
	EXPECT_EQ(ForChild->GetOuter(), GetTransientPackage()) << "entering a child leaves the data where it is";
	// Collects between the request and the update, when ForChild is not under any state and only
	// the pending transition refers to it.
	CollectGarbage();
	Frame();
	ASSERT_TRUE(IsValid(ForChild)) << "a waiting transition keeps its data alive";
	EXPECT_EQ(State<URecordedStateC>()->UserData, ForChild);

	TakeJournal();
	// The object returned goes with the return and must not replace the parent's own data.
	Machine->ReturnFromChildState(NewObject<UObject>());
	Frame();
	EXPECT_EQ(State<URecordedStateA>()->UserData, First) << "the parent keeps its data on a return";

	Machine->ChangeState(URecordedStateB::StaticClass(), nullptr);
	Frame();
	Machine->ChangeState(URecordedStateA::StaticClass(), nullptr);
	Frame();
	EXPECT_EQ(State<URecordedStateA>()->UserData, nullptr) << "re-entering without data clears it";
}

TEST_F(StateMachine, OnlyStateClassesThatCanBeMadeAreRequested)
{
	EXPECT_EQ(Machine->GetState(UFSMState::StaticClass()), nullptr) << "abstract";
	// An actor class wrapped as a state class compiles, so the machine has to turn it down at run
	// time.
	EXPECT_EQ(Machine->GetState(TSubclassOf<UFSMState>(AActor::StaticClass())), nullptr) << "not a state class";
	Machine->ChangeState(UFSMState::StaticClass(), nullptr);
	Machine->ChangeState(nullptr, nullptr);
	EXPECT_FALSE(Machine->HasPendingTransition());
	EXPECT_EQ(State<URecordedStateA>(), State<URecordedStateA>()) << "one object per class";
	EXPECT_EQ(State<URecordedStateA>()->GetOwner(), Machine);
}

TEST_F(StateMachine, InitMakesTheInitialStatesAndRequestsTheStartupState)
{
	// B is listed twice on purpose. One object per class means B is made once, and the startup
	// state A brings the count to 2.
	Machine->InitialStates = {URecordedStateB::StaticClass(), URecordedStateB::StaticClass()};
	Machine->StartupState = URecordedStateA::StaticClass();
	Machine->Init();
	EXPECT_EQ(Machine->CreatedStates.Num(), 2) << "the startup state is made for its request";
	EXPECT_EQ(Machine->GetCurrentState(), nullptr);
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateA>());

	// The order of adding matters: "Main" is first, so the change below goes to C and not to B.
	Machine->StateAliases.Add("Main", URecordedStateC::StaticClass());
	Machine->StateAliases.Add("Other", URecordedStateB::StaticClass());
	Machine->ChangeToFirstStateAlias();
	Frame();
	EXPECT_EQ(Machine->GetCurrentState(), State<URecordedStateC>());
}
