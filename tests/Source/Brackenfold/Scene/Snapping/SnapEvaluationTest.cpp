// The cursor snap evaluation over scripted candidates: the point ranking and its distance band,
// selected objects first, segments as near points, crossings, the length step along the drawing
// direction, the plane filter of a focused level, the entry tests, the debug label, the grid point,
// candidates off screen, the plumb-bob lines and a ranking that stays in bounds.
#include "SnapSceneFixture.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace
{
// Runs the cursor snap evaluation over candidates scripted by hand and checks the state it
// returns. A test puts points or segments on the scripted object, sets the focus, tool or flags it
// needs, and then calls Evaluate, which builds a cursor and hands the tools manager to
// EvaluateSnapping. Everything set on the tools manager, the placement or the tool stays in force
// for later evaluations in the same test, so several tests change one thing between two calls and
// compare the results. The state keeps the gathered candidates beside the winner, so both can be
// checked.
class SnapEvaluation : public FSnapSceneFixture
{
protected:
	// The console variable belongs to the process, not to the fixture. Resetting it here, rather
	// than at the end of the test that sets it, also covers a test that leaves early through a
	// failed ASSERT.
	~SnapEvaluation() override { CVarDebugNodeName->Set("0", ECVF_SetByConsole); }

	// The cursor is taken by value because EvaluateSnapping can move it to another plane; the
	// caller's cursor keeps its position.
	FBFAppSnapState Evaluate(FBFCursorContext Cursor) { return Cursor.EvaluateSnapping(*Tools()); }
	FBFAppSnapState Evaluate(const FVector2D& Point) { return Evaluate(CursorAt(Point)); }

	static FBFSnapOrigin OriginAt(const FVector2D& Point)
	{
		FBFSnapOrigin Origin;
		Origin.Point = FBFPlanePoint(Point, FPlane(0, 0, 1, 0));
		return Origin;
	}
};

// Gives null when the state holds another alternative, such as a segment, so callers assert on the
// result before they dereference it.
const FBFSnappablePoint* SnappedPoint(const FBFAppSnapState& State) { return std::get_if<FBFSnappablePoint>(&State.Snapped); }
}

TEST_F(SnapEvaluation, InsideTheDistanceBandTheKindDecidesOutsideItTheDistance)
{
	// The third argument is the squared distance the ranking reads, and it need not agree with the
	// location. By location these two would be 1 and 4, three apart, and the midpoint would win;
	// the scripted 4.0 and 4.6 are only 0.6 apart, so the kind decides.
	Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::Midpoint, 4.0f);
	Scripted->AddPoint(FVector2D(2, 0), EBFSnappablePointType::NormalPoint, 4.6f);
	FBFAppSnapState State = Evaluate(FVector2D(0, 0));
	ASSERT_TRUE(State.bValid);
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::NormalPoint) << "0.6 nearer but of a higher kind loses";
	EXPECT_EQ(State.SnappedPoint.Point2D, FVector2D(2, 0));
	ASSERT_TRUE(State.WorldLocation.has_value());
	EXPECT_EQ(*State.WorldLocation, FVector(2, 0, 0));
	EXPECT_TRUE(State.ScreenPosition.has_value());

	// Now 4.6 - 3.1 = 1.5 lies outside the band. Together the two cases place the band's width, in
	// squared distance, between 0.6 and 1.5.
	Scripted->Points[0].DistanceSquared = 3.1f;
	State = Evaluate(FVector2D(0, 0));
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::Midpoint) << "1.5 nearer wins";
	ASSERT_NE(SnappedPoint(State), nullptr);
	EXPECT_EQ(SnappedPoint(State)->Location, FVector2D(1, 0));
	EXPECT_EQ(State.Points.size(), 2u);
}

TEST_F(SnapEvaluation, APointOfASelectedObjectWinsOverANearerOne)
{
	USnapScriptedObject* Selected = MakeRegistered<USnapScriptedObject>(Option->Canvas);
	Option->Canvas->AddPlaceableData(Selected);
	Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::NormalPoint, 1.0f);
	// This point loses on both other criteria: it is 80 farther in squared distance and of the
	// kind that lost to a normal point in the band test. Only the selection can make it win.
	Selected->AddPoint(FVector2D(9, 0), EBFSnappablePointType::Midpoint, 81.0f);
	FBFSelectionKey Key;
	Key.MainObject = Selected;
	Key.KeyType = EBFSelectionKeyType::Object;
	Tools()->SelectionData->SetObjectsSelected({Key});
	// Makes sure the selection really took hold, so that a failure below points to the ranking and
	// not to the setup.
	ASSERT_FALSE(Tools()->SelectionData->GetSelectedKeys().empty());
	const FBFAppSnapState State = Evaluate(FVector2D(0, 0));
	ASSERT_NE(SnappedPoint(State), nullptr);
	EXPECT_EQ(SnappedPoint(State)->Key.MainObject, Selected);

	// The selection made above is still in place, which is what makes this flag take effect.
	Tools()->bNoSnapWhileSelection = true;
	const FBFAppSnapState Suspended = Evaluate(FVector2D(0, 0));
	EXPECT_FALSE(Suspended.bValid);
	EXPECT_TRUE(Suspended.Points.empty()) << "no snapping while anything is selected";
}

TEST_F(SnapEvaluation, OneSegmentIsANearPointAndTwoCrossingOnesGiveTheirIntersection)
{
	Scripted->AddSegment(FVector2D(-100, 5), FVector2D(100, 5));
	FBFAppSnapState State = Evaluate(FVector2D(10, 0));
	ASSERT_TRUE(State.bValid);
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::NearPoint);
	EXPECT_NEAR(FVector2D::Distance(State.SnappedPoint.Point2D, FVector2D(10, 5)), 0.0, 1e-9) << "the cursor's foot on the segment";
	// With a single segment the state holds the segment itself, while SnappedPoint carries the
	// foot on it.
	ASSERT_NE(std::get_if<FBFSnappableLineSegment>(&State.Snapped), nullptr);
	ASSERT_EQ(State.Segments.size(), 1u);
	EXPECT_FLOAT_EQ(State.Segments[0].DistanceSquared, 25.0f);

	// The foot on this vertical segment is (12, 0), squared distance 4 from the cursor, while the
	// crossing at (12, 5) has 4 + 25 = 29. The crossing still wins, so it is not ranked by
	// distance alone against the feet.
	Scripted->AddSegment(FVector2D(12, -100), FVector2D(12, 100));
	State = Evaluate(FVector2D(10, 0));
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::IntersectionPoint);
	EXPECT_NEAR(FVector2D::Distance(State.SnappedPoint.Point2D, FVector2D(12, 5)), 0.0, 1e-4);
	// A crossing belongs to two segments, and it is handed over as a point with a key of type
	// Point, not as either segment.
	ASSERT_NE(SnappedPoint(State), nullptr);
	EXPECT_EQ(SnappedPoint(State)->Key.KeyType, EBFSelectionKeyType::Point);
}

TEST_F(SnapEvaluation, ASegmentAlongTheDrawingDirectionSnapsToWholeLengthSteps)
{
	USnapScriptedTool* Tool = UseTool();
	Tool->Origin = OriginAt(FVector2D(0, 0));
	// The segment passes through the origin, so the direction from the origin to the foot runs
	// along it. The foot is at X = 100.3, and 100.3 / 2.54 is about 39.49, which gives 39 whole
	// steps.
	Scripted->AddSegment(FVector2D(-10, 0), FVector2D(1000, 0));
	FBFAppSnapState State = Evaluate(FVector2D(100.3, 2));
	ASSERT_TRUE(State.bValid);
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::NearPoint);
	EXPECT_NEAR(State.SnappedPoint.Point2D.X, 99.06, 1e-4) << "39 steps of 2.54";
	EXPECT_NEAR(State.SnappedPoint.Point2D.Y, 0.0, 1e-9);

	// Across the drawing direction the foot stays where it is.
	Tool->Origin = OriginAt(FVector2D(0, 50));
	// From (0, 50) to the foot at (100.3, 0) the drawing direction slopes by about 26 degrees
	// against the segment, so no step is applied.
	State = Evaluate(FVector2D(100.3, 2));
	EXPECT_NEAR(State.SnappedPoint.Point2D.X, 100.3, 1e-9);

	// Without length snapping nothing moves.
	Tool->Origin = OriginAt(FVector2D(0, 0));
	Tools()->bSnappingEnabled = false;
	// The origin is back on the segment's line, so the flag is the only difference from the first
	// case, which gave 99.06.
	State = Evaluate(FVector2D(100.3, 2));
	EXPECT_NEAR(State.SnappedPoint.Point2D.X, 100.3, 1e-9);
}

TEST_F(SnapEvaluation, AFocusedLevelKeepsTopOfLevelCandidatesOnItsTopPlaneOnly)
{
	FocusLevel(2);
	UBFPolyLineData* Plain = MakePolyline(KeyPlan, nullptr, 2);
	UBFPolyLineData* Deck = MakePolyline(KeyPlan, UBFDeckPartitionPolylineRole::StaticClass(), 2);
	// The filter works from these attributes, so both are checked first: without a role the
	// polyline has none, and the deck partition role brings TopOfLevel.
	ASSERT_EQ(Plain->GetAttributes(), EBFPolylineAttributes::Unset);
	ASSERT_TRUE(EnumHasAnyFlags(Deck->GetAttributes(), EBFPolylineAttributes::TopOfLevel));
	// AddPoint returns the stored candidate, so its key can be pointed at a polyline, whose
	// attributes then count in place of the scripted object's.
	Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::NormalPoint, 1.0f).Key.MainObject = Plain;
	Scripted->AddPoint(FVector2D(2, 0), EBFSnappablePointType::NormalPoint, 4.0f).Key.MainObject = Deck;
	const FBFAppSnapState State = Evaluate(FVector2D(0, 0));
	std::vector<std::pair<const UObject*, double>> Found;
	for (const FBFSnappablePoint& Point : State.Points)
	{
		Found.emplace_back(Point.Key.MainObject.Get(), Point.Plane.W);
	}
	// Two points on three planes would make six candidates: the cursor's plane at 0, the level's
	// bottom at 600 and its top at 1000. Plain keeps all three, Deck only the one at 1000. Plain
	// comes first because squared distances 1 and 4 lie outside the band, and its equal candidates
	// stay in plane order.
	EXPECT_EQ(Found, (std::vector<std::pair<const UObject*, double>>{{Plain, 0.0}, {Plain, 600.0}, {Plain, 1000.0}, {Deck, 1000.0}}));
}

TEST_F(SnapEvaluation, SnappingStopsBeyond500000FromThePlaneOrigin)
{
	// 400000 and 300000 are the legs of a 3-4-5 triangle, so the distance is exactly 500000 and
	// the limit is shown to be inclusive.
	Scripted->AddPoint(FVector2D(400000, 300000), EBFSnappablePointType::NormalPoint, 0.0f);
	EXPECT_TRUE(Evaluate(FVector2D(400000, 300000)).bValid) << "exactly 500000 away";
	const FBFAppSnapState Far = Evaluate(FVector2D(400001, 300000));
	EXPECT_FALSE(Far.bValid);
	EXPECT_TRUE(Far.Points.empty());
	EXPECT_TRUE(Far.GridPoints.empty());
	EXPECT_TRUE(Far.PlumbBobLines.empty());

	Tools()->bSnappingSuspended = true;
	// The same cursor position was valid above, so only the suspension can make it invalid.
	EXPECT_FALSE(Evaluate(FVector2D(400000, 300000)).bValid);
}

TEST_F(SnapEvaluation, DebuggingNodeNamesShowsTheNodesNameInsteadOfTheKind)
{
	UBFPolyLineData* Line = MakePolyline(KeyPlan, nullptr, 2);
	FBFSnappablePoint& Point = Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::NormalPoint, 1.0f);
	Point.Key.SubObject1 = Line->GetNodes()[0];
	ASSERT_TRUE(CVarDebugNodeName->Set("1", ECVF_SetByConsole));
	const FBFAppSnapState State = Evaluate(FVector2D(0, 0));
	ASSERT_TRUE(State.bValid);
	// The kind stays empty when a debug label is given, so code that reads SnapType must be ready
	// for a valid state without one.
	EXPECT_FALSE(State.SnapType.has_value());
	ASSERT_TRUE(State.DebugLabel.has_value());
	EXPECT_EQ(State.DebugLabel->ToString(), Line->GetNodes()[0]->GetName());
}

TEST_F(SnapEvaluation, TheGridPointWinsOnlyWithASnapOrigin)
{
	// There are no scripted candidates here, so the grid point is alone. Without an origin there
	// is nothing to measure steps from, and it sits at the cursor itself.
	FBFAppSnapState State = Evaluate(FVector2D(10, 3));
	EXPECT_FALSE(State.bValid) << "no origin: the grid point never wins";
	ASSERT_EQ(State.GridPoints.size(), 1u);
	EXPECT_EQ(State.GridPoints[0].Location, FVector2D(10, 3));
	EXPECT_TRUE(State.GridPoints[0].bOutOfFocus);

	USnapScriptedTool* Tool = UseTool();
	Tool->Origin = OriginAt(FVector2D(0, 0));
	State = Evaluate(FVector2D(10, 0));
	ASSERT_TRUE(State.bValid);
	EXPECT_EQ(State.SnapType, EBFSnappablePointType::GridPoint);
	// 10 / 2.54 is about 3.94 and gives four steps, so the length is rounded to the nearest step;
	// rounding down would give 7.62.
	EXPECT_NEAR(State.SnappedPoint.Point2D.X, 10.16, 1e-4) << "four steps of 2.54";
}

TEST_F(SnapEvaluation, AWinnerOffTheScreenLeavesTheStateInvalidWithItsCandidates)
{
	// The camera stands 1000 above the ground: a point on a plane at 1500 lies behind it.
	Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::NormalPoint, 1.0f);
	FBFCursorContext Cursor = CursorAt(FVector2D(0, 0));
	FBFSnapPlaneContext PlaneContext = Tools()->GetSnapPlaneContext(Cursor);
	// Replacing the planes between the two calls leaves one plane, hence one candidate, and puts
	// it where the camera cannot see it.
	PlaneContext.Planes = {FBFSnapPlane{EBFSelectionPlaneMode::Wysiwyg, FPlane(0, 0, 1, 1500)}};
	const FBFAppSnapState State = Tools()->EvaluateSnapCandidates(Cursor, PlaneContext);
	EXPECT_FALSE(State.bValid);
	EXPECT_EQ(State.Points.size(), 1u);
	// A filled SnappedPoint therefore does not mean a successful snap; bValid has to be checked
	// first.
	EXPECT_EQ(State.SnappedPoint.Plane.W, 1500.0) << "the snapped point is written before the screen test";
	EXPECT_TRUE(State.PlumbBobLines.empty());
}

TEST_F(SnapEvaluation, PlumbBobLinesRunThroughTheLevelAndToBothReferences)
{
	FocusLevel(2);
	Placement->ReferenceLevels = {FBFDataObjectKey(Levels[1]), FBFDataObjectKey(Levels[3])};
	Scripted->AddPoint(FVector2D(5, 5), EBFSnappablePointType::NormalPoint, 1.0f);
	const FBFAppSnapState State = Evaluate(FVector2D(4, 4));
	ASSERT_TRUE(State.bValid);
	using FLines = std::vector<FBFAppSnapState::FLine>;
	// The line stands at the snapped point (5, 5), not at the cursor's (4, 4), and runs from the
	// level's bottom to its top.
	EXPECT_EQ(State.PlumbBobLines, (FLines{{FVector(5, 5, 600), FVector(5, 5, 1000)}}));
	// The line from the upper reference comes first, then the one to the lower reference. The
	// comparison covers the order of the lines and of their ends.
	EXPECT_EQ(State.ExtendedPlumbBobLines, (FLines{{FVector(5, 5, 1350), FVector(5, 5, 1000)}, {FVector(5, 5, 600), FVector(5, 5, 300)}}));

	// Without a level focused both heights are -1: a line of no length.
	FocusLevel(-1);
	// The reference levels are still set on the placement, but they produce no extended lines
	// while no level is focused.
	const FBFAppSnapState Unfocused = Evaluate(FVector2D(4, 4));
	EXPECT_EQ(Unfocused.PlumbBobLines, (FLines{{FVector(5, 5, -1), FVector(5, 5, -1)}}));
	EXPECT_TRUE(Unfocused.ExtendedPlumbBobLines.empty());
}

TEST_F(SnapEvaluation, RankingManyShuffledCandidatesStaysInBoundsAndKeepsTiesInOrder)
{
	// Squared distances 0.6 apart make the distance band intransitive: a < b and b < c within the
	// band by kind, while a and c are ranked by distance.
	std::mt19937 Random(7);
	// Such a comparison is not a strict weak order, so passing it to std::sort is undefined
	// behaviour and may read past the array. The shuffled order can differ between standard
	// libraries, which is harmless as only completeness is checked.
	std::vector<int32> Order(200);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		Order[static_cast<size_t>(Index)] = Index;
	}
	std::shuffle(Order.begin(), Order.end(), Random);
	for (const int32 Index : Order)
	{
		// Because 40 is a multiple of 5, indices 40 apart share both kind and distance: 3, 43, 83,
		// 123 and 163 all get kind 3 at 1.8. The list thus mixes exact ties with neighbours inside
		// the band.
		FBFSnappablePoint& Point = Scripted->AddPoint(FVector2D(Index % 7, 0), static_cast<EBFSnappablePointType>(Index % 5), 0.6f * static_cast<float>(Index % 40));
		Point.Key.SubObjIndex1 = Index;
		Point.bOutOfFocus = false;
	}
	const FBFAppSnapState State = Evaluate(FVector2D(0, 0));
	ASSERT_EQ(State.Points.size(), 200u);
	std::vector<int32> Seen;
	for (const FBFSnappablePoint& Point : State.Points)
	{
		Seen.push_back(Point.Key.SubObjIndex1);
	}
	// An intransitive ranking has no single right order, so the test compares the sorted tags with
	// 0 to 199; a lost or doubled candidate would show up as a mismatch.
	std::sort(Seen.begin(), Seen.end());
	for (int32 Index = 0; Index < 200; ++Index)
	{
		ASSERT_EQ(Seen[static_cast<size_t>(Index)], Index) << "every candidate once";
	}

	// Candidates that compare equal keep the order they were gathered in.
	Scripted->Points.clear();
	// The tags are neither ascending nor descending, so a ranking that reorders ties would be
	// noticed.
	for (const int32 Index : {3, 1, 2})
	{
		Scripted->AddPoint(FVector2D(1, 0), EBFSnappablePointType::NormalPoint, 1.0f).Key.SubObjIndex1 = Index;
	}
	const FBFAppSnapState Ties = Evaluate(FVector2D(0, 0));
	ASSERT_EQ(Ties.Points.size(), 3u);
	EXPECT_EQ(Ties.Points[0].Key.SubObjIndex1, 3);
	EXPECT_EQ(Ties.Points[1].Key.SubObjIndex1, 1);
	EXPECT_EQ(Ties.Points[2].Key.SubObjIndex1, 2);
}
