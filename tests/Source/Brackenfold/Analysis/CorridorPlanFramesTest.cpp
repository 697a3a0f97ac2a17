// The corridor plan through the frames and walls pipelines: crossing gravity walls are reported and
// marked on their polylines, and the marks go when the crossing goes.
#include "CorridorPlanFixture.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	// Runs pipelines on the corridor plan and reads back their two kinds of result: errors listed
	// under the key plan's id and marks on the polylines.
	class CorridorPlanFrames : public FCorridorPlanFixture
	{
	protected:
		// The key plan's errors of the code in the app state's list.
		std::vector<FBFPipelineError> ErrorsOfCode(int32 Code) const
		{
			std::vector<FBFPipelineError> Found;
			// Find gives null when nothing is listed for the key plan, which reads the same as
			// having no error of this code. The result is a copy, so a later run cannot change it.
			if (const std::vector<FBFPipelineError>* Errors = Project->AppState->ErrorList.Errors.Find(KeyPlan->GetObjectId()))
			{
				std::copy_if(Errors->begin(), Errors->end(), std::back_inserter(Found), [Code](const FBFPipelineError& Error) { return Error.Code == Code; });
			}
			return Found;
		}

		// Reads entry 1, the one a frames run writes. A missing entry and an empty one both come
		// back as an empty list, so a test that must tell them apart asks Contains(1).
		static std::vector<FGuid> CrossingMarks(const UBFPolyLineData* Polyline)
		{
			const FBFGuidCollection* Marks = Polyline->GetInvalidSegments().Find(1);
			return Marks != nullptr ? Marks->Guids : std::vector<FGuid>{};
		}
	};

	TEST_F(CorridorPlanFrames, ACrossingGravityWallIsReportedOnceAndMarkedOnBothPolylinesUntilItIsRemoved)
	{
		RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_TRUE(ErrorsOfCode(1).empty()) << "the corridor walls meet nothing";

		// The wall climbs from y = 300 to y = 600 and meets the lower wall at about x = 233. It
		// ends short of y = 700, so the upper wall stays unmarked.
		UBFPolyLineData* Crossing = AddWall(CrossingWallNumber, /*bGravity=*/true, {{100, 300}, {300, 600}});
		auto Frames = RunPipeline<FBFStructuralFramesPipelineManager>();
		const std::vector<FBFPipelineError> Errors = ErrorsOfCode(1);
		ASSERT_EQ(Errors.size(), 1u);
		ASSERT_EQ(Errors[0].SelectionKeys.size(), 2u);
		std::vector<FGuid> Polylines{Errors[0].SelectionKeys[0].MainObject, Errors[0].SelectionKeys[1].MainObject};
		// Both lists are sorted because the order of the two polylines in the error is not fixed.
		std::sort(Polylines.begin(), Polylines.end());
		std::vector<FGuid> Expected{LowerWall->GetObjectId(), Crossing->GetObjectId()};
		std::sort(Expected.begin(), Expected.end());
		EXPECT_EQ(Polylines, Expected);
		// A mark names the two end nodes of the crossing segment; these walls have a single
		// segment each.
		EXPECT_EQ(CrossingMarks(Crossing), (std::vector<FGuid>{NodeOf(Crossing, 0)->GetObjectId(), NodeOf(Crossing, 1)->GetObjectId()}));
		EXPECT_EQ(CrossingMarks(LowerWall), (std::vector<FGuid>{NodeOf(LowerWall, 0)->GetObjectId(), NodeOf(LowerWall, 1)->GetObjectId()}));
		EXPECT_TRUE(CrossingMarks(UpperWall).empty());

		KeyPlan->KeyplanItems.Remove(Crossing);
		Crossing->MarkForDeletion();
		RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_TRUE(ErrorsOfCode(1).empty());
		EXPECT_TRUE(CrossingMarks(LowerWall).empty()) << "an empty entry clears the marks";
		EXPECT_TRUE(LowerWall->GetInvalidSegments().Contains(1));
	}

	TEST_F(CorridorPlanFrames, TheWallsPipelineFindsCrossingsOfItsWallsButReportsNone)
	{
		// Crosses the partition at x = 1000 at y = 150. The crossing is recorded in the input set
		// but leads to neither an error nor a mark.
		AddWall(CrossingWallNumber, /*bGravity=*/false, {{900, 100}, {1100, 200}});
		auto Walls = RunPipeline<FBFNonStructuralWallsPipelineManager>();
		EXPECT_EQ(Walls->Data.GetCurrentInputSet().Intersections.size(), 1u);
		EXPECT_TRUE(ErrorsOfCode(1).empty());
		EXPECT_TRUE(CrossingMarks(PartitionBelow).empty());
	}

	// Each pipeline's errors stay its own: a walls run after a frames run keeps the frames run's
	// crossing error and marks, and the gravity run sees that error as one of the building's.
	TEST_F(CorridorPlanFrames, AWallsRunKeepsTheFramesRunsErrorsAndMarksAndGravitySeesThem)
	{
		UBFPolyLineData* Crossing = AddWall(CrossingWallNumber, /*bGravity=*/true, {{100, 300}, {300, 600}});
		RunPipeline<FBFStructuralFramesPipelineManager>();
		ASSERT_EQ(ErrorsOfCode(1).size(), 1u);
		ASSERT_FALSE(CrossingMarks(Crossing).empty());
		EXPECT_TRUE(FBFGravityInputsStage::HasBuildingErrors(Building));

		// This run finds no crossing of its own walls, yet it must not clear what the frames run
		// left behind.
		RunPipeline<FBFNonStructuralWallsPipelineManager>();
		EXPECT_EQ(ErrorsOfCode(1).size(), 1u);
		EXPECT_EQ(CrossingMarks(Crossing), (std::vector<FGuid>{NodeOf(Crossing, 0)->GetObjectId(), NodeOf(Crossing, 1)->GetObjectId()}));
		EXPECT_TRUE(FBFGravityInputsStage::HasBuildingErrors(Building));

		KeyPlan->KeyplanItems.Remove(Crossing);
		Crossing->MarkForDeletion();
		// The next frames run without the wall removes the error, and the gravity check turns
		// false with it.
		RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_TRUE(ErrorsOfCode(1).empty());
		EXPECT_FALSE(FBFGravityInputsStage::HasBuildingErrors(Building));
	}

	TEST_F(CorridorPlanFrames, TheBaysChangeWithTheRunThatSeesThemAddedOrTheirAssemblyEdited)
	{
		auto Frames = RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_TRUE(Frames->Data.bBaysChanged);
		// Two gravity walls and three partitions; the boundary and the shaft have other roles and
		// are not counted.
		EXPECT_EQ(Frames->Data.BayChanges.NumBays(), 5) << "every wall of the key plan";
		EXPECT_TRUE(Frames->Data.GetCurrentInputSet().Graph.HasVertex(NodeOf(PartitionBelow, 0)->GetObjectId())) << "registered with the bays";
		// Frames still refers to the key plan's one pipeline, so its data shows the state after
		// each later run. With nothing edited, this run sees no change.
		RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_FALSE(Frames->Data.bBaysChanged);
		// No node moves here: an edit to the assembly alone must count as a change.
		Cast<UBFStructuralBayPolylineRole>(PartitionLeft->GetRoleComponent())->GetAssembly().NumPurlins = 3;
		RunPipeline<FBFStructuralFramesPipelineManager>();
		EXPECT_TRUE(Frames->Data.bBaysChanged);
	}

	TEST_F(CorridorPlanFrames, TheCrossingMarksIgnoreOtherCodesAndCrossingsWithAPolylineThatIsGone)
	{
		// A frames run's list: its marks are entry 1.
		FBFPipelineErrorList List;
		List.SourceKind = 1;
		// Names a polyline's first segment by its first two nodes. The cast is there because
		// NodeOf takes a non-const pointer.
		auto Key = [](const UBFPolyLineData* Polyline) {
			return FBFWeakRefSelectionKey(EBFSelectionKeyType::LineSegment, Polyline->GetObjectId(), NodeOf(const_cast<UBFPolyLineData*>(Polyline), 0)->GetObjectId(),
				NodeOf(const_cast<UBFPolyLineData*>(Polyline), 1)->GetObjectId());
		};
		// Two valid segments, but another code, so it is no crossing.
		FBFPipelineError Other;
		Other.Code = 2;
		Other.SelectionKeys = {Key(LowerWall), Key(UpperWall)};
		// The second segment's ids belong to no object of the plan, so the lower wall must not be
		// marked either.
		FBFPipelineError Gone;
		Gone.Code = 1;
		Gone.SelectionKeys = {Key(LowerWall), FBFWeakRefSelectionKey(EBFSelectionKeyType::LineSegment, CorridorId(999), CorridorId(998), CorridorId(997))};
		// Has the right code but three segments, where a crossing has two.
		FBFPipelineError Three;
		Three.Code = 1;
		Three.SelectionKeys = {Key(LowerWall), Key(UpperWall), Key(PartitionBelow)};
		FBFPipelineError Own;
		Own.Code = 1;
		Own.SelectionKeys = {Key(PartitionLeft), Key(PartitionLeft)};
		List.Errors.Add(KeyPlan->GetObjectId(), {Other, Gone, Three, Own});

		FBFCollectFrameInputsStage::MarkInvalidSegments(List, KeyPlan);
		EXPECT_TRUE(CrossingMarks(LowerWall).empty());
		EXPECT_TRUE(CrossingMarks(UpperWall).empty());
		const FGuid A = NodeOf(PartitionLeft, 0)->GetObjectId();
		const FGuid B = NodeOf(PartitionLeft, 1)->GetObjectId();
		// Both segments are the same one here, and its node pair is still written twice, without
		// removing duplicates.
		EXPECT_EQ(CrossingMarks(PartitionLeft), (std::vector<FGuid>{A, B, A, B})) << "two segments of one polyline: both pairs";
		// A null key plan must be accepted; the test only needs this call to return.
		FBFCollectFrameInputsStage::MarkInvalidSegments(List, nullptr);
	}
}
