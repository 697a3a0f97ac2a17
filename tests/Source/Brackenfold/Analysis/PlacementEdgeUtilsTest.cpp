/*
 * Checks the helpers that carry points between a placed building's local space and the canvas,
 * find a key's elevation, build a segment from an edge key, and meet a hover ray with an edge. The
 * fixture gives each test a fresh project with one placement and one canvas, and its edge keys
 * name two new nodes and, by default, that placement as parent. The last test needs no objects, so
 * it stands outside the fixture and covers the bounds and collapsing of a plain segment record.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFHoverTrace.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSegmentRecord.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
class PlacementEdgeUtilsTest : public ::testing::Test
{
protected:
	PlacementEdgeUtilsTest()
	{
		// Rooting keeps the project from garbage collection until the destructor unroots it, so
		// the two calls must stay paired.
		Project->AddToRoot();
		// The scale of 2 and the unequal offsets make a skipped scale, a skipped offset or swapped
		// axes each show up as a different point.
		Placement->SetTransform(FTransform(FQuat::Identity, FVector(1000, 2000, 0), FVector(2, 2, 1)));
		// No level in these tests lies at 42, so that result can only come from the canvas.
		Canvas->CanvasSelectionPlaneZ = 42.0f;
	}
	~PlacementEdgeUtilsTest() override { Project->RemoveFromRoot(); }

	UBFNodeData* MakeNode(const FVector2D& Coords)
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Project);
		Node->SetNodeCoords(Coords);
		return Node;
	}

	// Two calls with the same coordinates give keys on different nodes, so a test that needs the
	// same nodes must copy the key. Without bPlaced the parent chain stays empty.
	FBFSelectionKey EdgeKey(const FVector2D& Start, const FVector2D& End, bool bPlaced = true)
	{
		FBFSelectionKey Key;
		Key.SubObject1 = MakeNode(Start);
		Key.SubObject2 = MakeNode(End);
		if (bPlaced)
		{
			Key.ParentHierarchy = {Placement};
		}
		return Key;
	}

	// Must be declared before Placement and Canvas: members are initialised in declaration order,
	// and both take Project as their outer.
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Project);
	UBFDesignCanvas* Canvas = NewObject<UBFDesignCanvas>(Project);
};
}

TEST_F(PlacementEdgeUtilsTest, PointsMoveThroughTheFirstPlacementOfTheChain)
{
	UBFBuildingPlacementData* Second = NewObject<UBFBuildingPlacementData>(Project);
	Second->SetTransform(FTransform(FVector(-5, -5, 0)));
	// The canvas is passed over and Placement answers: 10 * 2 + 1000 = 1020 and 20 * 2 + 2000 =
	// 2040. Had Second been applied as well, its shift of -5 would give (1015, 2035).
	const BFPlacementUtils::FOwnerChain Chain = {Canvas, Placement, Second};
	const FVector2D Local(10, 20);
	EXPECT_EQ(BFPlacementUtils::PlacementToCanvas(Chain, Local), FVector2D(1020, 2040));
	EXPECT_EQ(BFPlacementUtils::CanvasToPlacement(Chain, FVector2D(1020, 2040)), Local);
	EXPECT_EQ(BFPlacementUtils::FindPlaceable(Chain), static_cast<IBFPlaceableData*>(Placement));

	// With no placement in the chain, a point comes back unchanged in both directions.
	EXPECT_EQ(BFPlacementUtils::PlacementToCanvas({}, Local), Local);
	EXPECT_EQ(BFPlacementUtils::CanvasToPlacement({Canvas}, Local), Local);
	EXPECT_EQ(BFPlacementUtils::FindPlaceable({Canvas}), nullptr);

	FBFSelectionKey Key;
	// The key versions differ here: a key without parents gives the zero point, not the point
	// passed in.
	EXPECT_EQ(BFPlacementUtils::KeyPlacementToCanvas(Key, Local), FVector2D(0, 0));
	EXPECT_EQ(BFPlacementUtils::KeyCanvasToPlacement(Key, Local), FVector2D(0, 0));
	Key.ParentHierarchy = Chain;
	EXPECT_EQ(BFPlacementUtils::KeyPlacementToCanvas(Key, Local), FVector2D(1020, 2040));
	EXPECT_EQ(BFPlacementUtils::KeyCanvasToPlacement(Key, FVector2D(1020, 2040)), Local);
}

TEST_F(PlacementEdgeUtilsTest, CanvasToPlacementSkipsAnOwnerThatFailsTheObjectCheck)
{
	alignas(16) static unsigned char NotAnObject[sizeof(void*) * 32] = {};
	BFPlacementUtils::FOwnerChain Chain;
	Chain.emplace_back(reinterpret_cast<UObject*>(NotAnObject));
	Chain.emplace_back(Placement);
	// Same answer as for a chain of Placement alone: (1020 - 1000) / 2 = 10 and (2040 - 2000) / 2
	// = 20.
	EXPECT_EQ(BFPlacementUtils::CanvasToPlacement(Chain, FVector2D(1020, 2040)), FVector2D(10, 20));
}

TEST_F(PlacementEdgeUtilsTest, TheKeyElevationIsThatOfTheChainsLevelInItsBuilding)
{
	UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
	UBFLevelData* First = NewObject<UBFLevelData>(Building);
	UBFLevelData* Second = NewObject<UBFLevelData>(Building);
	First->SetOverriddenLevelHeight(350.0f);
	Building->AddLevel(First);
	Building->AddLevel(Second);

	// First is 350 high and lies below Second, so Second starts at 350 and First at 0.
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({Placement, Building, Second}, Canvas), 350.0f);
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({Placement, Building, First}, Canvas), 0.0f);
	// The level nearest the end of the chain counts.
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({Placement, Second, First}, Canvas), 0.0f);
	// The canvas height answers when the chain has no level, and also when it has a level but no
	// placement. With neither chain nor canvas the result is 0.
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({Placement, Building}, Canvas), 42.0f);
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({Building, Second}, Canvas), 42.0f);
	EXPECT_FLOAT_EQ(BFPlacementUtils::GetKeyElevation({}, nullptr), 0.0f);
}

TEST_F(PlacementEdgeUtilsTest, MakeEdgeSegmentNeedsTwoNodes)
{
	const FBFSelectionKey Key = EdgeKey({1, 2}, {3, 4});
	FBFKeyedLineSegment Segment;
	ASSERT_TRUE(BFEdgeUtils::MakeEdgeSegment(Key, Segment));
	EXPECT_EQ(Segment.Start, FVector2D(1, 2));
	EXPECT_EQ(Segment.End, FVector2D(3, 4));
	EXPECT_EQ(*Segment.Key, Key);

	FBFSelectionKey Missing = Key;
	Missing.SubObject2 = nullptr;
	// Starts with recognisable points, so a failed call that still wrote to its output would be
	// noticed.
	FBFKeyedLineSegment Untouched = FBFKeyedLineSegment::FromPoints({7, 7}, {8, 8}, Key);
	EXPECT_FALSE(BFEdgeUtils::MakeEdgeSegment(Missing, Untouched));
	EXPECT_EQ(Untouched.Start, FVector2D(7, 7));
	// An object that is set but is no node must be refused just like a null one.
	Missing.SubObject2 = Placement;
	EXPECT_FALSE(BFEdgeUtils::MakeEdgeSegment(Missing, Untouched));
}

TEST_F(PlacementEdgeUtilsTest, TheHoverRayMeetsTheUprightPlaneOfTheEdge)
{
	// The identity transform makes node coordinates equal canvas coordinates, so the numbers below
	// can be checked by hand.
	Placement->SetTransform(FTransform());
	FBFSelectionKey Key = EdgeKey({0, 0}, {100, 0});
	Key.Elevation = 300.0f;
	// The edge runs along X at Y = 0. The ray starts at Y = -50 and gains 100, so it meets the
	// upright plane at half its direction, at (25, 0, 300). That is 25 along an edge of 100, hence
	// the fraction 0.25.
	const FBFHoverTrace Trace{FVector(25, -50, 400), FVector(0, 100, -200), FPlane(0, 0, 1, 0)};
	float Fraction = -1.0f;
	float Length = -1.0f;
	const std::optional<FPlane> Plane = BFEdgeUtils::GetEdgeHitPlane(Trace, Key, Fraction, Length);
	ASSERT_TRUE(Plane.has_value());
	EXPECT_FLOAT_EQ(Fraction, 0.25f);
	EXPECT_FLOAT_EQ(Length, 100.0f);
	EXPECT_EQ(FVector(*Plane), FVector(0, 0, 1));
	EXPECT_DOUBLE_EQ(Plane->W, 300.0);
	EXPECT_EQ(BFEdgeUtils::GetEdgeHitPlaneSimple(Trace, Key)->W, Plane->W);

	// Without an elevation the trace's plane is the offset plane: the edge lies at Z = 0, the ray
	// meets its upright plane half way along at Z = 300, and the answer is the plane there.
	Key.Elevation.reset();
	// Starting at X = 50 moves the hit to (50, 0, 300), the middle of the edge.
	const FBFHoverTrace Skewed{FVector(50, -50, 400), FVector(0, 100, -200), FPlane(0, 0, 1, 0)};
	const std::optional<FPlane> Ground = BFEdgeUtils::GetEdgeHitPlane(Skewed, Key, Fraction, Length);
	ASSERT_TRUE(Ground.has_value());
	EXPECT_FLOAT_EQ(Fraction, 0.5f);
	EXPECT_DOUBLE_EQ(Ground->W, 300.0);
}

TEST_F(PlacementEdgeUtilsTest, AnEdgeHitWithoutAnswerLeavesTheOutputsAlone)
{
	// The direction has no Y part and the edge runs along X, so the ray never meets the upright
	// plane. The fixture's placement only shifts and scales, which keeps the edge along X.
	const FBFHoverTrace Parallel{FVector(25, -50, 400), FVector(1, 0, -1), FPlane(0, 0, 1, 0)};
	const FBFHoverTrace Trace{FVector(25, -50, 400), FVector(0, 100, -200), FPlane(0, 0, 1, 0)};
	FBFSelectionKey NotAnEdge = EdgeKey({0, 0}, {100, 0});
	NotAnEdge.SubObject2 = nullptr;
	struct FCase
	{
		const char* Name;
		FBFHoverTrace Trace;
		FBFSelectionKey Key;
	};
	const FCase Cases[] = {
		{"a ray parallel to the upright plane", Parallel, EdgeKey({0, 0}, {100, 0})},
		{"a key without a placement", Trace, EdgeKey({0, 0}, {100, 0}, /*bPlaced=*/false)},
		{"a key that is not an edge of nodes", Trace, NotAnEdge},
		{"an edge of no length", Trace, EdgeKey({5, 5}, {5, 5})},
	};
	for (const FCase& Case : Cases)
	{
		// No length can be -1, so finding it afterwards shows that the call wrote nothing.
		float Fraction = -1.0f;
		float Length = -1.0f;
		EXPECT_FALSE(BFEdgeUtils::GetEdgeHitPlane(Case.Trace, Case.Key, Fraction, Length).has_value()) << Case.Name;
		EXPECT_EQ(Fraction, -1.0f) << Case.Name;
		EXPECT_EQ(Length, -1.0f) << Case.Name;
	}
}

TEST(SegmentRecord, CollapsesToEitherEndAndBoundsItsPoints)
{
	FBFSegmentRecord Record;
	Record.StartId = FGuid(1, 0, 0, 0);
	Record.EndId = FGuid(2, 0, 0, 0);
	Record.StartIndex = 3;
	Record.EndIndex = 4;
	Record.Start = FVector2f(10.5f, -2.0f);
	Record.End = FVector2f(-1.0f, 7.25f);
	Record.Transform = FTransform(FVector(0, 0, 30));

	const FBox2D Bounds = Record.GetBounds();
	EXPECT_TRUE(Bounds.bIsValid);
	// Each corner mixes both ends: the smallest X comes from End and the smallest Y from Start.
	EXPECT_EQ(Bounds.Min, FVector2D(-1.0, -2.0));
	EXPECT_EQ(Bounds.Max, FVector2D(10.5, 7.25));
	EXPECT_EQ(Record.GetTransform().GetTranslation(), FVector(0, 0, 30));

	// The kept end overwrites the other one completely: id, index and point.
	const FBFSegmentRecord AtStart = Record.CollapsedToEndpoint(/*bKeepStart=*/true);
	EXPECT_EQ(AtStart.EndId, Record.StartId);
	EXPECT_EQ(AtStart.EndIndex, 3);
	EXPECT_EQ(AtStart.End, Record.Start);
	EXPECT_EQ(AtStart.StartId, Record.StartId);
	// A collapsed record still has valid bounds, of zero size, around its single point.
	EXPECT_EQ(AtStart.GetBounds().Min, AtStart.GetBounds().Max);
	EXPECT_TRUE(AtStart.GetBounds().bIsValid);

	const FBFSegmentRecord AtEnd = Record.CollapsedToEndpoint(/*bKeepStart=*/false);
	EXPECT_EQ(AtEnd.StartId, Record.EndId);
	EXPECT_EQ(AtEnd.StartIndex, 4);
	EXPECT_EQ(AtEnd.Start, Record.End);
	EXPECT_EQ(AtEnd.EndId, Record.EndId);
}
