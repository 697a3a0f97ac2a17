// Collecting a key plan's input polylines into an input set.
#include "AnalysisTestSupport.h"
#include "KeyPlanGraphFixture.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSeededKeyplanInputSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	constexpr uint64 SpaceInput = static_cast<uint64>(EBFPolylineAttributes::SpacePipelineInput);

	class KeyplanInput : public KeyPlanGraphFixture
	{
	protected:
		// Unlike MakeBay, this also lists the polyline in the key plan's items, so the order of
		// calls is the order of that list.
		UBFPolyLineData* Spatial(const std::vector<FVector2D>& Points, bool bClosed = false)
		{
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), bClosed, Points);
			KeyPlan->KeyplanItems.Add(Polyline);
			return Polyline;
		}

		static FGuid NodeId(const UBFPolyLineData* Polyline, int32 Index) { return Polyline->GetNodes()[Index]->GetObjectId(); }

		// The test framework makes a new fixture object for each test, so each one starts with its
		// own input set.
		FBFSeededKeyplanInputSet InputSet;
	};

	TEST_F(KeyplanInput, ANodeOfTwoPolylinesIsRegisteredOnceUnderTheFirstAndALoneNodeCounts)
	{
		UBFPolyLineData* First = Spatial({{0, 0}, {100, 0}});
		UBFPolyLineData* Second = Spatial({{100, 100}});
		Second->AddNode(First->GetNodes()[1]);
		UBFPolyLineData* Lone = Spatial({{500, 500}});

		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, SpaceInput));
		const FBFPlanarGraph& Graph = InputSet.Graph;
		// Two nodes from First, one that only Second has, and the lone one make 4. The shared node
		// is not registered again, which is why Second owns just one vertex although it runs
		// through two.
		EXPECT_EQ(Graph.VertexIds.Num(), 4);
		EXPECT_EQ(Graph.GetVertexOwner(NodeId(First, 1)), First->GetObjectId());
		EXPECT_EQ(Graph.GetOwnerVertexCount(First->GetObjectId()), 2);
		EXPECT_EQ(Graph.GetOwnerVertexCount(Second->GetObjectId()), 1);
		EXPECT_TRUE(Graph.HasVertex(NodeId(Lone, 0)));
		EXPECT_EQ(Graph.GetPoint(NodeId(Lone, 0)), FVector2D(500, 500));
		// First and Second give one segment each; a single node gives a vertex but no segment.
		EXPECT_EQ(InputSet.Segments.Num(), 2);
		EXPECT_TRUE(Graph.Bounds.bIsValid);
	}

	TEST_F(KeyplanInput, TheSameSegmentDrawnTwiceIsOneEntryInOneOrderAndTwoWithOneHashInOpposite)
	{
		UBFPolyLineData* First = Spatial({{0, 0}, {100, 0}});
		UBFPolyLineData* Same = Spatial({});
		Same->AddNode(First->GetNodes()[0]);
		Same->AddNode(First->GetNodes()[1]);
		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, SpaceInput));
		ASSERT_EQ(InputSet.Segments.Num(), 1);
		// Same adds no points of its own but runs through First's nodes in First's order, so its
		// segment equals the existing one and takes its place.
		EXPECT_EQ(InputSet.Segments.begin()->PolylineId, Same->GetObjectId()) << "the later one replaces";

		UBFPolyLineData* Reversed = Spatial({});
		Reversed->AddNode(First->GetNodes()[1]);
		Reversed->AddNode(First->GetNodes()[0]);
		InputSet.Reset();
		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, SpaceInput));
		// Three polylines now cover the same stretch. First and Same fall together, and Reversed
		// counts separately by its direction, while the hash ignores direction and stays single.
		EXPECT_EQ(InputSet.Segments.Num(), 2);
		EXPECT_EQ(InputSet.SegmentHashes.Num(), 1);
		EXPECT_EQ(InputSet.CollectSegmentsAtNode(NodeId(First, 0)).Num(), 2);
	}

	TEST_F(KeyplanInput, APolylineWithOnlyPartOfTheMaskContributesNothing)
	{
		Spatial({{0, 0}, {100, 0}, {100, 100}}, /*bClosed=*/true);
		// The polyline has the space attribute but not the structural frame one. Each bit of the
		// mask must be present, and a collection that finds nothing still answers true.
		const uint64 Mask = SpaceInput | static_cast<uint64>(EBFPolylineAttributes::StructuralFramePipelineInput);
		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, Mask));
		EXPECT_EQ(InputSet.Graph.VertexIds.Num(), 0);
		EXPECT_EQ(InputSet.Segments.Num(), 0);
	}

	// Document data may hold any number: such a node never reaches the searches.
	TEST_F(KeyplanInput, NodesWithPositionsThatAreNotFiniteAreLeftOutWithTheirSegmentsAndTheirPolylineNamedOnce)
	{
		UBFPolyLineData* Polyline = Spatial({{0, 0}, {100, 0}, {100, 100}});
		// Both kinds of bad number are covered: a NaN in x here and an infinite y on the next
		// node.
		Polyline->GetNodes()[1]->SetNodeCoords(FVector2D(std::numeric_limits<double>::quiet_NaN(), 0));
		Polyline->GetNodes()[2]->SetNodeCoords(FVector2D(0, std::numeric_limits<double>::infinity()));
		FRecordedReports Reports;
		FBFPipelineErrorList Errors;
		Errors.SetUp(/*InSourceKind=*/5, KeyPlan, KeyPlan);
		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, SpaceInput, &Errors));
		EXPECT_EQ(InputSet.Graph.VertexIds.Num(), 1);
		EXPECT_FALSE(InputSet.Graph.HasVertex(NodeId(Polyline, 1)));
		// Both segments, 0 to 1 and 1 to 2, touch node 1, so neither remains although node 0 is
		// still registered.
		EXPECT_EQ(InputSet.Segments.Num(), 0);
		EXPECT_EQ(Reports.Num(), 0) << "no crash report";
		ASSERT_EQ(Errors.GetErrorCount(), 1) << "one error for the polyline, not one per node";
		// The count asserted above makes this the only entry, so reading the first one is valid.
		const FBFPipelineError& Error = Errors.Errors.begin()->Value.front();
		ASSERT_EQ(Error.SelectionKeys.size(), 1u);
		EXPECT_EQ(Error.SelectionKeys[0].MainObject, Polyline->GetObjectId());

		FBFPipelineErrorList Others;
		Others.SetUp(/*InSourceKind=*/1, KeyPlan, KeyPlan);
		// This run differs in its source kind and in passing the space mask as the last argument.
		// The polyline has that attribute, and its bad nodes then add no error to this list.
		ASSERT_TRUE(BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, SpaceInput, &Others, SpaceInput));
		EXPECT_EQ(Others.GetErrorCount(), 0) << "left to the pipeline that reports it";
	}

	TEST_F(KeyplanInput, SpacesWithoutATopologyHashGiveNoSeedAndTheCollectionAnswersFalse)
	{
		// The closed triangle provides three segments, so a false answer further down cannot come
		// from having too few of them.
		Spatial({{0, 0}, {100, 0}, {100, 100}}, /*bClosed=*/true);
		UBFSpaceData* Hashed = NewObject<UBFSpaceData>(KeyPlan);
		Hashed->TopologyHash = 77;
		Hashed->EdgeLoops = {FBFEdgeLoop{{{0, 0}, {100, 0}, {100, 100}}}};
		KeyPlan->Spaces.emplace_back(Hashed);
		EXPECT_TRUE(BFKeyplanUtils::CollectSpaceInput(KeyPlan, InputSet));
		ASSERT_EQ(InputSet.CollectedSpaceSeeds.size(), 1u);
		EXPECT_EQ(InputSet.CollectedSpaceSeeds[0].SpaceId, Hashed->GetObjectId());
		EXPECT_EQ(InputSet.CollectedSpaceSeeds[0].TopologyHash, 77u);
		EXPECT_EQ(InputSet.CollectedSpaceSeeds[0].EdgeLoops.size(), 1u);

		// This space keeps its default topology hash. It yields no seed and turns the answer to
		// false, but the seed of the hashed space is still collected.
		KeyPlan->Spaces.emplace_back(NewObject<UBFSpaceData>(KeyPlan));
		EXPECT_FALSE(BFKeyplanUtils::CollectSpaceInput(KeyPlan, InputSet));
		EXPECT_EQ(InputSet.CollectedSpaceSeeds.size(), 1u) << "reset first, then one seed again";
	}

	TEST_F(KeyplanInput, FewerThanThreeSegmentsMakeTheSpaceCollectionAnswerFalse)
	{
		// Left open, three nodes make only two segments; closing the polyline would have made the
		// third.
		Spatial({{0, 0}, {100, 0}, {100, 100}});
		EXPECT_FALSE(BFKeyplanUtils::CollectSpaceInput(KeyPlan, InputSet));
		// The answer is false, yet the segments gathered so far stay in the input set.
		EXPECT_EQ(InputSet.Segments.Num(), 2);
	}
}
