// The building placement and building actors: level actors stacked at their elevations and kept in
// step with the building's levels, the chain of destruction, and the gravity pipeline the
// placement keeps each frame.
#include "ContainerActorTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <gtest/gtest.h>

namespace
{
	// A game-thread stage that does nothing: a run of it stays running until the game thread takes
	// its completion.
	class FIdleStage : public FBFPipelineStage
	{
	public:
		void Reset() override {}
		// Staying on the game thread makes the completion wait for ProcessGameThreadTasks, which
		// lets a test decide when the run ends.
		bool RunsOffGameThread() const override { return false; }
		bool Execute(UBFBaseDataObject*) override { return true; }
	};

	// IsValid also covers null, so it has to come first: the second half reads the actor. That
	// half catches an actor whose destruction has begun while the object is still there.
	bool IsGone(const AActor* Actor) { return !IsValid(Actor) || Actor->IsActorBeingDestroyed(); }

	class BuildingActorsTest : public FContainerActorTestFixture
	{
	protected:
		BuildingActorsTest() { Canvas = SpawnCanvas(OptionA); }

		// The building actor is looked up through the canvas at each call. It cannot be used once
		// the placement actor is destroyed, so tests that destroy it take their pointers first.
		ABFBuildingDataActor* Building() const { return PlacementActor(Canvas, PlacementA)->BuildingDataActor; }

		// A level without an actor gives -1, a height that no test expects, so the comparison
		// fails with a readable value instead of a null access.
		double RelativeZ(const UBFLevelData* Level) const
		{
			const ABFLevelDataActor* Actor = Building()->FindLevelActor(Level);
			return Actor != nullptr ? Actor->GetRootComponent()->GetRelativeLocation().Z : -1.0;
		}

		FBFGravityPipelineManager& Gravity() const { return FBFGravityPipelineManager::Get(); }

		// The building leaves the project, but the object and the fixture's pointer to it remain,
		// so its pipeline can still be looked up afterwards.
		void TakeBuildingAOutOfTheProject() { Project()->UnregisterCreatedObject(BuildingA); }

		ABFDesignCanvasActor* Canvas = nullptr;
	};

	// Each level stands on the sum of the heights below it: 0, then 300, then 300 + 350 = 650. The
	// top level's own 400 does not enter into it.
	TEST_F(BuildingActorsTest, ThreeLevelsStandAtTheHeightsOfTheLevelsBelowThem)
	{
		ASSERT_EQ(Building()->LevelActors.Num(), 3);
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[0]), 0.0);
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[1]), 300.0);
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[2]), 650.0);
		for (size_t Index = 0; Index < 3; ++Index)
		{
			const ABFLevelDataActor* Actor = Building()->FindLevelActor(LevelsA[Index]);
			EXPECT_EQ(Actor->GetRootComponent()->GetAttachParent(), Building()->GetRootComponent());
			EXPECT_EQ(Actor->LevelData, LevelsA[Index]);
			EXPECT_EQ(Actor->FocusableData, LevelsA[Index]);
			EXPECT_EQ(Actor->BuildingData, BuildingA);
			EXPECT_EQ(Actor->PlacementData, PlacementA);
			EXPECT_EQ(Actor->DesignOptionData, OptionA);
		}
		EXPECT_EQ(Building()->FocusableData, PlacementA);
	}

	TEST_F(BuildingActorsTest, RemovingTheMiddleLevelDestroysItsActorAndRestacksTheOthers)
	{
		const ABFLevelDataActor* Middle = Building()->FindLevelActor(LevelsA[1]);
		{
			// The removal, the unregistering and the snapshot request form one batch. The inner
			// block ends it before the game-thread tasks run, and those tasks are what the checks
			// below wait for.
			FBFChangeBrokerBatchScope Batch(Broker());
			BuildingA->RemoveLevel(LevelsA[1]);
			Project()->UnregisterCreatedObject(LevelsA[1]);
			Broker()->RequestSnapshotUpdate();
		}
		ProcessGameThreadTasks();
		EXPECT_TRUE(IsGone(Middle));
		EXPECT_EQ(Building()->LevelActors.Num(), 2);
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[0]), 0.0);
		// With the middle level's 350 gone, the top level rests directly on the first one and
		// comes down from 650 to 300.
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[2]), 300.0);
	}

	TEST_F(BuildingActorsTest, ARestackTellsEachLevelActorItsNewLevelBelow)
	{
		ASSERT_EQ(Building()->FindLevelActor(LevelsA[2])->GetLevelBelow(), LevelsA[1]);
		EXPECT_EQ(Building()->FindLevelActor(LevelsA[0])->GetLevelBelow(), nullptr);
		{
			FBFChangeBrokerBatchScope Batch(Broker());
			BuildingA->RemoveLevel(LevelsA[1]);
			Project()->UnregisterCreatedObject(LevelsA[1]);
			Broker()->RequestSnapshotUpdate();
		}
		ProcessGameThreadTasks();
		// The top level's actor was not respawned by the test, so the level below it must be
		// updated in place, from the removed level to the first.
		EXPECT_EQ(Building()->FindLevelActor(LevelsA[2])->GetLevelBelow(), LevelsA[0]);
		EXPECT_EQ(Building()->FindLevelActor(LevelsA[0])->GetLevelBelow(), nullptr);
	}

	TEST_F(BuildingActorsTest, SelectionStatesReachTheLevelActorsTheyName)
	{
		// The states are read bottom level first and afresh at each call, so one comparison shows
		// both the level that was meant and those that had to stay as they were.
		const auto States = [this] {
			std::vector<int32> Found;
			for (const UBFLevelData* Level : LevelsA)
			{
				Found.push_back(Building()->FindLevelActor(Level)->GetSelectionState());
			}
			return Found;
		};
		const int32 Selected = static_cast<int32>(EBFSelectionState::Selected);
		const int32 Hovered = static_cast<int32>(EBFSelectionState::Hovered);
		ASSERT_EQ(States(), (std::vector<int32>{0, 0, 0}));

		PlacementA->OnBuildingSelectionStateChanged.Broadcast("Test::OnBuildingSelectionStateChanged", PlacementA, EBFSelectionState::Selected);
		EXPECT_EQ(States(), (std::vector<int32>{Selected, Selected, Selected}));

		// A state for one level replaces what the building-wide state set on it and leaves its
		// neighbours selected.
		PlacementA->OnLevelSelectionStateChanged.Broadcast("Test::OnLevelSelectionStateChanged", PlacementA, LevelsA[1], EBFSelectionState::Hovered);
		EXPECT_EQ(States(), (std::vector<int32>{Selected, Hovered, Selected}));

		// A level of another building has no actor here: nothing changes.
		PlacementA->OnLevelSelectionStateChanged.Broadcast("Test::OnLevelSelectionStateChanged", PlacementA, LevelsB[0], EBFSelectionState::Hovered);
		EXPECT_EQ(States(), (std::vector<int32>{Selected, Hovered, Selected}));
	}

	TEST_F(BuildingActorsTest, AnAddedLevelGetsAnActorOnTop)
	{
		UBFLevelData* Added = MakeRegistered<UBFLevelData>(BuildingA);
		{
			FBFChangeBrokerBatchScope Batch(Broker());
			BuildingA->AddLevel(Added);
			Broker()->RequestSnapshotUpdate();
		}
		ProcessGameThreadTasks();
		EXPECT_EQ(Building()->LevelActors.Num(), 4);
		// The new level rests on all three existing ones: 300 + 350 + 400 = 1050. Its own height
		// does not matter for this.
		EXPECT_DOUBLE_EQ(RelativeZ(Added), 1050.0);
	}

	TEST_F(BuildingActorsTest, AHeightChangeOfTheBuildingRestacksItsLevels)
	{
		// The field is written directly and not through its setter, so the change is published by
		// hand, and on the building instead of the level. The levels above then move to 100 and
		// 100 + 350 = 450.
		LevelsA[0]->OverriddenLevelHeight = 100.0f;
		Broker()->PublishChange(BuildingA, 1);
		ProcessGameThreadTasks();
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[1]), 100.0);
		EXPECT_DOUBLE_EQ(RelativeZ(LevelsA[2]), 450.0);
	}

	TEST_F(BuildingActorsTest, DestroyingThePlacementActorDestroysTheBuildingAndItsLevels)
	{
		ABFBuildingPlacementDataActor* Placement = PlacementActor(Canvas, PlacementA);
		ABFBuildingDataActor* BuildingActor = Building();
		const ABFLevelDataActor* Level = BuildingActor->FindLevelActor(LevelsA[2]);
		Placement->Destroy();
		EXPECT_TRUE(IsGone(BuildingActor));
		EXPECT_TRUE(IsGone(Level));
		// The placement's events no longer reach the destroyed actors.
		PlacementA->SetTransform(FTransform(FVector(10.0, 0.0, 0.0)));
		PlacementA->OnBuildingSelectionStateChanged.Broadcast("Test::OnBuildingSelectionStateChanged", PlacementA, EBFSelectionState::Selected);
	}

	TEST_F(BuildingActorsTest, TheTickKeepsThePipelineOfItsBuildingKeyedByThatBuilding)
	{
		// The update returns the same pipeline that the manager holds for the building, so the key
		// changed further down is changed for the manager's copy as well.
		const std::shared_ptr<FBFGravityPipeline> Pipeline = PlacementActor(Canvas, PlacementA)->UpdateGravityPipeline();
		ASSERT_NE(Pipeline, nullptr);
		EXPECT_EQ(Pipeline->OwnerKey.GetId(), BuildingA->GetObjectId());
		EXPECT_EQ(Gravity().FindPipeline(BuildingA), Pipeline);
		// A pipeline that names another object styles nothing.
		Pipeline->OwnerKey = FBFDataObjectKey(BuildingB);
		EXPECT_EQ(PlacementActor(Canvas, PlacementA)->UpdateGravityPipeline(), nullptr);
	}

	TEST_F(BuildingActorsTest, ThePipelineOfADeletedBuildingIsDroppedOnTheNextTickUnlessItRuns)
	{
		ABFBuildingPlacementDataActor* Placement = PlacementActor(Canvas, PlacementA);
		const std::shared_ptr<FBFGravityPipeline> Pipeline = Placement->UpdateGravityPipeline();
		ASSERT_NE(Pipeline, nullptr);
		// The idle stage keeps the run open until the game-thread tasks are processed, which gives
		// the test a moment when the building is gone but its pipeline still runs.
		Pipeline->Stages.push_back(std::make_shared<FIdleStage>());
		ASSERT_TRUE(Pipeline->Run(Project()));
		ASSERT_TRUE(Pipeline->IsRunning());

		TakeBuildingAOutOfTheProject();
		// The update already returns nothing for the missing building, yet the manager keeps the
		// running pipeline. Once the run has ended, the next update removes it.
		EXPECT_EQ(Placement->UpdateGravityPipeline(), nullptr);
		EXPECT_EQ(Gravity().FindPipeline(BuildingA), Pipeline);

		ProcessGameThreadTasks();
		ASSERT_FALSE(Pipeline->IsRunning());
		Placement->UpdateGravityPipeline();
		EXPECT_EQ(Gravity().FindPipeline(BuildingA), nullptr);
		// Later ticks do not bring it back.
		Tick();
		EXPECT_EQ(Gravity().FindPipeline(BuildingA), nullptr);
		// The other building's pipeline is still there, so dropping one does not clear the
		// manager.
		EXPECT_NE(Gravity().FindPipeline(BuildingB), nullptr);
	}
}
