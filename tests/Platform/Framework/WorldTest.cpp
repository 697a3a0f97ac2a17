/*
 * Exercises a game world from actor spawning to teardown, along with its tick scheduling and
 * component attachment. Actors and components append their callbacks to a shared log, which the
 * tests clear before a step and compare afterwards, so both the set of calls and their order are
 * checked. Tick functions are tested apart from actors, with small named functions that write to a
 * local log. Each test owns a fresh world through a guard object that tears it down at the end of
 * the scope.
 */
#include "FrameworkTestTypes.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// A world of its own, rooted while the test runs.
	struct FTestWorld
	{
		FTestWorld()
		{
			World = UWorld::CreateWorld(EWorldType::Game, nullptr);
			// Without the root reference, a collection during a test could take the world, because
			// a plain pointer on the stack does not keep it alive.
			World->AddToRoot();
		}
		// The world is shut down while still rooted, then released, and the final collection
		// clears what the test made so that nothing is left over for the next one.
		~FTestWorld()
		{
			World->DestroyWorld();
			World->RemoveFromRoot();
			CollectGarbage();
		}
		UWorld* World = nullptr;
	};

	struct FNamedTick : public FTickFunction
	{
		FNamedTick(std::string InName, std::vector<std::string>& InLog)
			: Name(std::move(InName))
			, Log(InLog)
		{
			bCanEverTick = true;
		}
		// Logs the name at each run and marks runs made with the pause tick type, so one list
		// shows both the order and the kind of tick.
		void ExecuteTick(float, ELevelTick TickType) override { Log.push_back(Name + (TickType == LEVELTICK_PauseTick ? "(paused)" : "")); }

		std::string Name;
		std::vector<std::string>& Log;
	};
}

TEST(World, ActorAndComponentLifecycle)
{
	FTestWorld Test;
	UWorld* World = Test.World;
	// The log is shared between tests, so it has to be emptied before the first comparison as well
	// as between steps.
	FrameworkLog().clear();
	ARecordingActor* Early = World->SpawnActor<ARecordingActor>(nullptr, nullptr, FActorSpawnParameters{"Early"});
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Recorder:OnRegister", "Recorder:InitializeComponent", "Early:PostInitializeComponents"}))
		<< "no play before the world begins";
	EXPECT_EQ(Early->GetWorld(), World);
	EXPECT_EQ(Early->GetLevel(), World->GetCurrentLevel());
	// Searching backwards from position 0 can match only at the start, so this is a prefix test.
	// The rest of the world's name is left open.
	EXPECT_EQ(Early->GetPathName().rfind("/Engine/Transient.World_", 0), 0u);

	FrameworkLog().clear();
	World->BeginPlay();
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Early:BeginPlay", "Recorder:BeginPlay"}));

	FrameworkLog().clear();
	const FTransform At(FRotator(), FVector(1.0, 2.0, 3.0));
	// The world is already playing, so the spawn itself runs the whole sequence through BeginPlay,
	// which Early received only when the world began.
	ARecordingActor* Late = World->SpawnActor<ARecordingActor>(nullptr, &At, FActorSpawnParameters{"Late"});
	EXPECT_EQ(FrameworkLog(),
		(std::vector<std::string>{"Recorder:OnRegister", "Recorder:InitializeComponent", "Late:PostInitializeComponents",
			"Late:BeginPlay", "Recorder:BeginPlay"}));
	EXPECT_EQ(Late->GetActorLocation(), FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(World->SpawnActor<ARecordingActor>(nullptr, nullptr, FActorSpawnParameters{"Late"}), nullptr) << "names are unique";

	FrameworkLog().clear();
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Early:Tick", "Recorder:Tick", "Late:Tick", "Recorder:Tick"}))
		<< "a component ticks after its owner";
	EXPECT_EQ(Early->TickDeltas, (std::vector<float>{0.5f}));

	FrameworkLog().clear();
	// Weak pointers let the test ask about the objects after destruction without keeping them
	// alive through the collection.
	const TWeakObjectPtr<ARecordingActor> WeakLate(Late);
	const TWeakObjectPtr<URecordingComponent> WeakRecorder(Late->Recorder.Get());
	EXPECT_TRUE(Late->Destroy());
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Late:EndPlay", "Recorder:EndPlay"}));
	EXPECT_TRUE(Late->IsActorBeingDestroyed());
	EXPECT_FALSE(WeakLate.IsValid()) << "a destroyed actor is garbage at once";
	EXPECT_EQ(World->GetActors().size(), 1u);
	CollectGarbage();
	// Passing true asks for the object even if it is only marked as garbage, so null here shows
	// that it has really been collected.
	EXPECT_EQ(WeakRecorder.Get(true), nullptr) << "collected with its components";

	FrameworkLog().clear();
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Early:Tick", "Recorder:Tick"}));

	FrameworkLog().clear();
	World->EndPlay(EEndPlayReason::Quit);
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Early:EndPlay(Quit)", "Recorder:EndPlay(Quit)"}));
}

TEST(World, DeferredSpawningAndComponentsMadeLater)
{
	FTestWorld Test;
	Test.World->BeginPlay();
	FrameworkLog().clear();
	ARecordingActor* Actor = Test.World->SpawnActorDeferred<ARecordingActor>(nullptr, FTransform(FVector(5.0, 0.0, 0.0)));
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->HasActorBegunPlay());
	Actor->TimerFires = 7;
	Actor->FinishSpawning(FTransform(FVector(5.0, 0.0, 0.0)));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_EQ(Actor->GetActorLocation().X, 5.0);

	FrameworkLog().clear();
	// Making the component with the actor as its outer is enough to list it: the count is 3 before
	// registration. The callbacks wait for RegisterComponent.
	URecordingComponent* Extra = NewObject<URecordingComponent>(Actor, "Extra");
	EXPECT_EQ(Actor->GetComponents().size(), 3u);
	Extra->RegisterComponent();
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Extra:OnRegister", "Extra:InitializeComponent", "Extra:BeginPlay"}))
		<< "registering with a playing owner begins play at once";
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Extra->Ticks, 1);
	Extra->UnregisterComponent();
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Extra->Ticks, 1);

	FrameworkLog().clear();
	// Only Recorder leaves the actor. Extra is unregistered but still owned, so the search by
	// class now finds it.
	Actor->Recorder->DestroyComponent();
	EXPECT_EQ(FrameworkLog(), (std::vector<std::string>{"Recorder:EndPlay"}));
	EXPECT_EQ(Actor->FindComponentByClass<URecordingComponent>(), Extra);
}

TEST(World, TickGroupsPrerequisitesIntervalsAndPause)
{
	FTestWorld Test;
	// Declared ahead of the tick functions, which hold a reference to it, so that it outlives
	// them.
	std::vector<std::string> Log;
	FNamedTick Late("Late", Log);
	Late.TickGroup = TG_LastDemotable;
	FNamedTick Pre("Pre", Log);
	FNamedTick After("After", Log);
	FNamedTick Dependent("Dependent", Log);
	FNamedTick Slow("Slow", Log);
	Slow.TickInterval = 0.25f;
	FNamedTick PauseProof("PauseProof", Log);
	PauseProof.TickGroup = TG_PostPhysics;
	PauseProof.bTickEvenWhenPaused = true;
	FNamedTick Disabled("Disabled", Log);
	Disabled.bStartWithTickEnabled = false;
	// Dependent waits for After, registered later; it moves to After's group when that is later.
	Dependent.AddPrerequisite(Test.World, After);
	// Registration order is deliberately different from the expected order: Late comes first but
	// runs last because of its group, and Dependent is registered before the function it waits
	// for.
	for (FTickFunction* Function : std::initializer_list<FTickFunction*>{&Late, &Pre, &Dependent, &After, &Slow, &PauseProof, &Disabled})
	{
		Function->RegisterTickFunction(Test.World);
	}
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"Pre", "After", "Dependent", "PauseProof", "Late"}));

	Log.clear();
	// Changing the group of a registered function takes effect at the next tick. Dependent moves
	// along with it, from before PauseProof to after it.
	After.TickGroup = TG_PostUpdateWork;
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"Pre", "PauseProof", "After", "Dependent", "Late"}));

	Log.clear();
	// Third tick of 0.1 s. Slow was absent at 0.1 and 0.2, and 0.3 is the first time past its
	// interval.
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Log.front(), "Pre");
	EXPECT_NE(std::find(Log.begin(), Log.end(), "Slow"), Log.end()) << "the interval of 0.25 s has passed at 0.3 s";

	Log.clear();
	Test.World->SetPaused(true);
	// Only real time advances in this tick, so game time stays at 0.3 while real time reaches 0.4.
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"PauseProof(paused)"}));
	EXPECT_NEAR(Test.World->GetTimeSeconds(), 0.3, 1e-6) << "game time stops while paused";
	EXPECT_NEAR(Test.World->GetRealTimeSeconds(), 0.4, 1e-6);
	Test.World->SetPaused(false);

	Log.clear();
	// One function leaves and another is enabled between ticks. Slow is absent again because only
	// 0.1 s of game time has passed since it ran.
	Pre.UnRegisterTickFunction();
	Disabled.SetTickFunctionEnable(true);
	Test.World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(Log, (std::vector<std::string>{"Disabled", "PauseProof", "After", "Dependent", "Late"}));
}

TEST(World, SceneComponentTransformsFollowAttachment)
{
	FTestWorld Test;
	ARecordingActor* Actor = Test.World->SpawnActor<ARecordingActor>();
	USceneComponent* Root = Actor->GetRootComponent();
	Root->SetRelativeLocation(FVector(100.0, 0.0, 0.0));
	Root->SetRelativeRotation(FRotator(0.0, 90.0, 0.0));

	USceneComponent* Child = NewObject<USceneComponent>(Actor, "Child");
	// The parent's yaw of 90 degrees turns this offset into (0, 10, 0), so the attached child
	// stands at (100, 10, 0) in the world.
	Child->SetRelativeLocation(FVector(10.0, 0.0, 0.0));
	ASSERT_TRUE(Child->AttachToComponent(Root, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_NEAR(Child->GetComponentLocation().X, 100.0, 1e-9);
	EXPECT_NEAR(Child->GetComponentLocation().Y, 10.0, 1e-9) << "yaw 90 turns +X towards +Y";

	Actor->SetActorLocation(FVector(0.0, 0.0, 50.0));
	EXPECT_NEAR(Child->GetComponentLocation().Z, 50.0, 1e-9) << "children follow their parent";
	EXPECT_FALSE(Root->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform)) << "no cycles";

	// The child is now at (0, 10, 50). Detaching and attaching again with the world transform kept
	// must both leave it there, whatever happens to its relative transform.
	const FVector World = Child->GetComponentLocation();
	Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	EXPECT_NEAR((Child->GetComponentLocation() - World).Size(), 0.0, 1e-9);
	ASSERT_TRUE(Child->AttachToComponent(Root, FAttachmentTransformRules::KeepWorldTransform));
	EXPECT_NEAR((Child->GetComponentLocation() - World).Size(), 0.0, 1e-9);
	// The earlier attachment must not leave a second entry behind after the child is attached
	// again.
	EXPECT_EQ(Root->GetAttachChildren().size(), 1u);
}
