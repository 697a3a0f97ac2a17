/*
 * Checks which points and segments a polyline offers to a cursor, given a tolerance, an optional
 * second point and the visible layers. A test builds a small polyline, describes the cursor in a
 * query and reads back candidates that carry their place, their squared distance and a selection
 * key. The shapes are chosen so that the tolerance separates wanted candidates from unwanted ones
 * by plain arithmetic. The results are compared by position, so the order in which candidates are
 * returned matters as well.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "tests/Support/ModelTestFixture.h"

#include <algorithm>
#include <vector>

namespace
{
class PolylineSnapping : public FBFModelTestFixture
{
protected:
	// Closed, so it has four segments, the last running from node 3 at (0, 10) back to node 0. The
	// indices expected in the tests depend on this node order.
	UBFPolyLineData* MakeSquare(UClass* RoleClass = UBFGuidePolylineRole::StaticClass())
	{
		return UBFPolyLineData::CreatePolyLine(
			Project(), RoleClass, true, {FVector2D(0, 0), FVector2D(10, 0), FVector2D(10, 10), FVector2D(0, 10)});
	}

	static FBFSnapQuery QueryAt(const FVector2D& Point, float Tolerance)
	{
		FBFSnapQuery Query;
		// The cursor is placed on the query's own default plane, so the two agree.
		Query.CursorPoint = FBFPlanePoint(Point, Query.Plane);
		Query.Tolerance = Tolerance;
		return Query;
	}
};

TEST_F(PolylineSnapping, NearACornerTheNodeAndTheTwoMidpointsBesideItSnap)
{
	UBFPolyLineData* Square = MakeSquare();
	std::vector<FBFSnappablePoint> Points;
	// From (1, 1) the corner is about 1.41 away and the midpoints (5, 0) and (0, 5) about 4.12,
	// all within 6. The next corners are about 9.06 away and the far midpoints about 9.85, so
	// three points remain.
	ASSERT_TRUE(Square->GetSnappablePoints(Points, QueryAt(FVector2D(1, 1), 6.0f)));
	ASSERT_EQ(Points.size(), 3u);
	EXPECT_EQ(Points[0].PointType, EBFSnappablePointType::NormalPoint);
	EXPECT_EQ(Points[0].Location, FVector2D(0, 0));
	// The distance is kept squared: 1 + 1, with no root taken.
	EXPECT_FLOAT_EQ(Points[0].DistanceSquared, 2.0f);
	EXPECT_EQ(Points[0].Key.SubObject1, Square->GetNodes()[0]);
	EXPECT_EQ(Points[0].Key.SubObject2, nullptr);
	EXPECT_EQ(Points[1].PointType, EBFSnappablePointType::Midpoint);
	EXPECT_EQ(Points[1].Location, FVector2D(5, 0));
	EXPECT_EQ(Points[1].Key.SubObjIndex2, 1);
	EXPECT_EQ(Points[2].Location, FVector2D(0, 5)) << "the closing segment's midpoint";
	// The closing segment is known by its starting node, number 3.
	EXPECT_EQ(Points[2].Key.SubObjIndex1, 3);
	for (const FBFSnappablePoint& Point : Points)
	{
		EXPECT_EQ(Point.Key.KeyType, EBFSelectionKeyType::Point);
		EXPECT_EQ(Point.Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Square}));
	}
}

TEST_F(PolylineSnapping, ThePerpendicularFootFromTheSecondPointCountsOnTheSegmentOnly)
{
	UBFPolyLineData* Line = UBFPolyLineData::CreatePolyLine(Project(), UBFGuidePolylineRole::StaticClass(), false, {FVector2D(0, 0), FVector2D(10, 0)});
	// With a tolerance of 2 only the foot (3, 0) is near enough, at distance 1. The midpoint (5,
	// 0) is about 2.24 away and the end (0, 0) about 3.16, so neither hides the result.
	FBFSnapQuery Query = QueryAt(FVector2D(3, 1), 2.0f);
	Query.InferenceOrigin = FVector2D(3, 50);
	std::vector<FBFSnappablePoint> Points;
	ASSERT_TRUE(Line->GetSnappablePoints(Points, Query));
	ASSERT_EQ(Points.size(), 1u);
	EXPECT_EQ(Points[0].PointType, EBFSnappablePointType::PerpendicularPoint);
	EXPECT_EQ(Points[0].Location, FVector2D(3, 0));
	EXPECT_TRUE(Points[0].bFromInferenceOrigin);

	Query.InferenceOrigin = FVector2D(12, 50);
	// The cursor moves along with the origin, so the foot is still only 1 away and distance cannot
	// be the reason for its absence. The end (10, 0) is about 2.24 away, just out of reach.
	Query.CursorPoint = FBFPlanePoint(FVector2D(12, 1), Query.Plane);
	Points.clear();
	EXPECT_FALSE(Line->GetSnappablePoints(Points, Query)) << "the foot (12, 0) lies beyond the segment";
}

TEST_F(PolylineSnapping, SegmentsNearTheCursorSnapWithTheirKind)
{
	struct FCase
	{
		UClass* RoleClass;
		EBFSelectionKeyType Kind;
	};
	// The geometry is the same for both roles; only the key type changes with the role.
	for (const FCase& Case : {FCase{UBFGuidePolylineRole::StaticClass(), EBFSelectionKeyType::LineSegment},
			 FCase{UBFDeckPartitionPolylineRole::StaticClass(), EBFSelectionKeyType::LineSegmentTop}})
	{
		SCOPED_TRACE(Case.RoleClass->GetName());
		UBFPolyLineData* Square = MakeSquare(Case.RoleClass);
		std::vector<FBFSnappableLineSegment> Segments;
		// The bottom and left sides are 1 away from the cursor and the other two are 9 away,
		// beyond the tolerance of 6.
		ASSERT_TRUE(Square->GetSnappableLineSegments(Segments, QueryAt(FVector2D(1, 1), 6.0f)));
		ASSERT_EQ(Segments.size(), 2u);
		EXPECT_EQ(Segments[0].Key.SubObjIndex1, 0);
		EXPECT_EQ(Segments[0].Key.SubObjIndex2, 1);
		EXPECT_EQ(Segments[1].Key.SubObjIndex1, 3);
		EXPECT_EQ(Segments[1].Key.SubObjIndex2, 0);
		// The closing segment keeps the direction of the outline, from the last node to the first.
		EXPECT_EQ(Segments[1].Start, FVector2D(0, 10));
		EXPECT_EQ(Segments[1].End, FVector2D(0, 0));
		EXPECT_FLOAT_EQ(Segments[0].DistanceSquared, 1.0f);
		for (const FBFSnappableLineSegment& Segment : Segments)
		{
			EXPECT_EQ(Segment.Key.KeyType, Case.Kind);
			EXPECT_EQ(Segment.Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Square}));
		}
	}
}

TEST_F(PolylineSnapping, AHiddenLayerOffersNothing)
{
	UBFPolyLineData* Square = MakeSquare();
	FBFSnapQuery Query = QueryAt(FVector2D(1, 1), 6.0f);
	// Works on a copy of the layer and stores it back, so the change reaches this query's
	// visibility through SetLayer. Cursor and tolerance match the corner test, which finds three
	// points, so the hidden layer alone accounts for the empty result.
	FBFVisibilityLayer Hidden = *Query.Visibility.Layers.GetLayer(EBFVisibilityLayerName::Guides);
	Hidden.bVisible = false;
	Query.Visibility.Layers.SetLayer(EBFVisibilityLayerName::Guides, Hidden);
	std::vector<FBFSnappablePoint> Points;
	std::vector<FBFSnappableLineSegment> Segments;
	EXPECT_FALSE(Square->GetSnappablePoints(Points, Query));
	EXPECT_FALSE(Square->GetSnappableLineSegments(Segments, Query));
	EXPECT_TRUE(Points.empty());
	EXPECT_TRUE(Segments.empty());
}
}
