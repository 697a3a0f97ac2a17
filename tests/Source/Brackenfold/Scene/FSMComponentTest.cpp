/*
 * Checks when the state-machine component creates its machine and when it ticks it. A counting
 * machine records the Init and Update calls, and a small actor carries the component set to that
 * class. The fixture gives each test a bare world without an engine loop, so the tests decide
 * themselves when play begins and how much time a tick passes.
 */
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

#include <gtest/gtest.h>

#include <vector>

// A state machine that counts what its component asks of it.
class USceneCountingFSM : public UFSM
{
	DECLARE_CLASS(USceneCountingFSM, UFSM)

public:
	// Only counts and does not call the base, so the numbers show what the component asked for and
	// no state logic runs.
	void Init() override { ++Inits; }
	void Update(float DeltaSeconds) override { Updates.push_back(DeltaSeconds); }

	int32 Inits = 0;
	std::vector<float> Updates;
};

IMPLEMENT_CLASS(USceneCountingFSM, "/Script/BrackenfoldTests")
{
}

// An actor that carries a state-machine component of the counting machine.
class ASceneFSMActor : public AActor
{
	DECLARE_CLASS(ASceneFSMActor, AActor)

public:
	ASceneFSMActor()
	{
		FSMComponent = CreateDefaultSubobject<UQXFSMComponent>("FSMComponent");
		// Only the class is set here. The machine appears later, through InitFSM or when play
		// begins, which leaves a test time to change the class in between.
		FSMComponent->FSMClass = USceneCountingFSM::StaticClass();
	}

	TObjectPtr<UQXFSMComponent> FSMComponent;
};

IMPLEMENT_CLASS(ASceneFSMActor, "/Script/BrackenfoldTests")
{
	Class.Property("FSMComponent", &ThisClass::FSMComponent);
}

namespace
{
class FSMComponent : public ::testing::Test
{
protected:
	FSMComponent()
	{
		World = UWorld::CreateWorld(EWorldType::Game, nullptr);
		// Rooted so that garbage collection cannot take the world during a test; the destructor
		// tears the world down before it gives up the root.
		World->AddToRoot();
	}
	~FSMComponent() override
	{
		World->DestroyWorld();
		World->RemoveFromRoot();
	}

	// Null when there is no machine of the counting class, so tests assert on it before reading
	// the counters.
	USceneCountingFSM* Machine(const ASceneFSMActor* Actor) const { return Cast<USceneCountingFSM>(Actor->FSMComponent->FSM.Get()); }

	UWorld* World = nullptr;
};

int32 CountMachines(const UQXFSMComponent* Component)
{
	int32 Count = 0;
	// Searches by outer and not through the component's pointer, so a second machine that had
	// replaced the first would still be counted.
	ForEachObjectWithOuter(Component, [&Count](UObject* Inner) { Count += Inner->IsA<UFSM>() ? 1 : 0; });
	return Count;
}
}

TEST_F(FSMComponent, InitFSMBeforeBeginPlayMakesTheOnlyMachine)
{
	ASceneFSMActor* Actor = World->SpawnActor<ASceneFSMActor>();
	Actor->FSMComponent->InitFSM();
	ASSERT_NE(Machine(Actor), nullptr);
	EXPECT_EQ(Machine(Actor)->GetName(), "FSM Object");
	EXPECT_EQ(Machine(Actor)->GetOuter(), Actor->FSMComponent.Get());
	// Beginning play must find the machine made by hand and leave it alone, neither creating
	// another nor running Init again.
	World->BeginPlay();
	EXPECT_EQ(CountMachines(Actor->FSMComponent), 1);
	EXPECT_EQ(Machine(Actor)->Inits, 1);
}

TEST_F(FSMComponent, TheMachineIsUpdatedWhilePausedAndFrozenWithoutBTickFSM)
{
	ASceneFSMActor* Actor = World->SpawnActor<ASceneFSMActor>();
	World->BeginPlay();
	ASSERT_NE(Machine(Actor), nullptr);
	World->Tick(LEVELTICK_All, 0.25f);
	World->SetPaused(true);
	World->Tick(LEVELTICK_All, 0.5f);
	// Both times are exact in binary, so comparing the floats for equality works. The second entry
	// is the one from the paused tick.
	EXPECT_EQ(Machine(Actor)->Updates, (std::vector<float>{0.25f, 0.5f})) << "also while paused";

	Actor->FSMComponent->bTickFSM = false;
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(Machine(Actor)->Updates.size(), 2u);
	EXPECT_NE(Machine(Actor), nullptr) << "frozen, not destroyed";
}

TEST_F(FSMComponent, WithoutAUsableClassTheComponentTicksHarmlessly)
{
	ASceneFSMActor* Actor = World->SpawnActor<ASceneFSMActor>();
	// Cleared before play begins, so the component starts and ticks with no machine at all.
	Actor->FSMComponent->FSMClass = nullptr;
	World->BeginPlay();
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Actor->FSMComponent->FSM, nullptr);
	// Play has already begun, so InitFSM is called by hand to try the wrong class.
	Actor->FSMComponent->FSMClass = TSubclassOf<UFSM>(AActor::StaticClass());
	Actor->FSMComponent->InitFSM();
	EXPECT_EQ(Actor->FSMComponent->FSM, nullptr) << "not a state-machine class";
}
