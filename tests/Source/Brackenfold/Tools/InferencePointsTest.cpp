// Inference points on the test clock: resting the cursor for a second on a node or a midpoint puts
// a transient point there with the directions of the segments beside it; resting on that point
// again takes it away; derived and grid points, and the select tool, make none.
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

// A tool that lets hovering make inference points, as the drawing tools do.
class UToolsTestInferenceTool : public UBFTool
{
	DECLARE_CLASS(UToolsTestInferenceTool, UBFTool)

public:
	// The base class starts first, so clearing the flag has the last word on whether this tool
	// makes inference points.
	void StartUsingTool(const FBFCursorContext& Context) override
	{
		Super::StartUsingTool(Context);
		ClearInferenceDisabled();
	}

	// The directions are set as soon as a snap is being rested on, before any point exists, which
	// lets tests check them after a short wait.
	const std::vector<FVector2D>& Pending() const { return PendingInferenceDirections; }
};

IMPLEMENT_CLASS(UToolsTestInferenceTool, "/Script/BrackenfoldTests") {}

namespace
{
	class InferencePoints : public FToolSceneFixture
	{
	protected:
		// The elevation goes both to the scene and into Height, so the planes built for snaps and
		// cursor match the level that the line lies on.
		explicit InferencePoints(float LevelElevation = 0.0f)
			: FToolSceneFixture(LevelElevation)
			, Height(LevelElevation)
		{
			// A right angle: node 1 at (100, 0) has a neighbour on each side, while nodes 0 and 2
			// are ends with one neighbour each.
			Corner = Line({{0, 0}, {100, 0}, {100, 100}});
		}

		// The snap state of a point of the line on the level's plane.
		FBFAppSnapState SnapAt(
			UBFPolyLineData* Polyline, int32 First, int32 Second, EBFSnappablePointType Type, bool bOutOfFocus = false) const
		{
			FBFSnappablePoint Point;
			Point.Key.MainObject = Polyline;
			// A negative index leaves that key part empty. First alone describes a point on a
			// node; First and Second together describe the segment between them, whose middle
			// becomes the location. For nodes 1 and 2 of Corner that is (100, 50).
			Point.Key.SubObject1 = First >= 0 ? Node(Polyline, First) : nullptr;
			Point.Key.SubObject2 = Second >= 0 ? Node(Polyline, Second) : nullptr;
			Point.Key.KeyType = EBFSelectionKeyType::Point;
			Point.Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
			Point.Location = Second >= 0 ? (Node(Polyline, First)->GetNodeCoords() + Node(Polyline, Second)->GetNodeCoords()) * 0.5
										 : Node(Polyline, First)->GetNodeCoords();
			Point.Plane = FPlane(0, 0, 1, Height);
			Point.PointType = Type;
			Point.bOutOfFocus = bOutOfFocus;
			FBFAppSnapState Snap;
			Snap.bValid = true;
			Snap.Snapped = Point;
			Snap.Points = {Point};
			return Snap;
		}

		void Rest(UBFTool* Tool, const FBFAppSnapState& Snap, double Seconds = 1.05)
		{
			FBFCursorContext Cursor;
			// The cursor stays at the origin throughout. The tests expect points at the snapped
			// location, so that must come from the snap state and not from here.
			Cursor.Point = FBFPlanePoint(FVector2D(0, 0), FPlane(0, 0, 1, Height));
			Tool->HandleMouseMoveTrace(Cursor, Snap);
			// A timer set between frames starts counting with the next frame.
			Tick(1.0 / 60.0);
			// The default of 1.05 seconds is just over the second needed. Shorter values leave the
			// timer running, and a test can finish the wait with further ticks.
			Tick(Seconds);
		}

		// An empty snap state ends the current rest. It has to come between two rests on the same
		// spot for the second to count as a new one.
		void MoveAway(UBFTool* Tool) { Rest(Tool, FBFAppSnapState(), 0.0); }

		std::vector<UBFInferencePoint*> Points() const { return Canvas()->GetPlaceableDataOfType<UBFInferencePoint>(); }

		double Height = 0.0;
		UBFPolyLineData* Corner = nullptr;
	};

	// The same scene 350 above the ground, for checking that heights are carried through and not
	// taken as zero.
	class InferencePointsUpALevel : public InferencePoints
	{
	protected:
		InferencePointsUpALevel()
			: InferencePoints(350.0f)
		{
		}
	};

	void ExpectDirections(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected, const char* What)
	{
		// Fatal on a differing size, since the loop reads both lists by the same index. It leaves
		// only this helper; the calling test goes on.
		ASSERT_EQ(Actual.size(), Expected.size()) << What;
		for (size_t Index = 0; Index < Expected.size(); ++Index)
		{
			EXPECT_NEAR(Actual[Index].X, Expected[Index].X, 1e-12) << What << " " << Index;
			EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, 1e-12) << What << " " << Index;
		}
	}
}

TEST_F(InferencePoints, ASecondOnANodeMakesOneTransientPointWithTheDirectionsBesideIt)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint), 0.5);
	// From (100, 0), the previous node at (0, 0) lies towards (-1, 0) and the next at (100, 100)
	// towards (0, 1). Both have length one.
	ExpectDirections(Tool->Pending(), {FVector2D(-1, 0), FVector2D(0, 1)}, "an inner node: towards both neighbours");
	EXPECT_TRUE(Points().empty()) << "half a second";
	// Together with the half second before, this passes one second.
	Tick(0.55);
	ASSERT_EQ(Points().size(), 1u);
	const UBFInferencePoint* Made = Points()[0];
	EXPECT_TRUE(Made->bTransient);
	EXPECT_TRUE(Made->GetTransform().GetTranslation().Equals(FVector(100, 0, 0)));
	// The timer is spent once the point is made and does not fire again while the cursor stays.
	EXPECT_FALSE(Tool->IsInferenceTimerPending());

	MoveAway(Tool);
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	EXPECT_TRUE(Points().empty()) << "resting on it again takes it away";
}

TEST_F(InferencePoints, AnEndNodeGivesOneDirectionAndAMidpointOneFromItsSecondNodeToItsFirst)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	Rest(Tool, SnapAt(Corner, 2, -1, EBFSnappablePointType::NormalPoint), 0.1);
	// Node 2 has only node 1 beside it, and (100, 0) seen from (100, 100) lies towards (0, -1).
	ExpectDirections(Tool->Pending(), {FVector2D(0, -1)}, "an end node");
	MoveAway(Tool);
	Rest(Tool, SnapAt(Corner, 1, 2, EBFSnappablePointType::Midpoint), 0.1);
	// Only one direction is kept for a segment, from node 2 back to node 1, which again is (0,
	// -1).
	ExpectDirections(Tool->Pending(), {FVector2D(0, -1)}, "the midpoint of the second segment");
	Tick(1.0);
	ASSERT_EQ(Points().size(), 1u);
	EXPECT_TRUE(Points()[0]->GetTransform().GetTranslation().Equals(FVector(100, 50, 0)));
}

TEST_F(InferencePoints, CoincidentNodesGiveAZeroDirection)
{
	UBFPolyLineData* Doubled = Line({{0, 0}, {0, 0}, {50, 0}});
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	Rest(Tool, SnapAt(Doubled, 1, -1, EBFSnappablePointType::NormalPoint), 0.1);
	// The neighbour on the same spot still has its entry, as a zero vector. The list keeps two
	// directions, with the usable one second.
	ExpectDirections(Tool->Pending(), {FVector2D(0, 0), FVector2D(1, 0)}, "no division by zero");
}

TEST_F(InferencePoints, DerivedAndOtherKindsOfPointsMakeNone)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	// Each kind is placed on a real node and rested on for the full time, so only the point type
	// can be what prevents the point.
	for (const EBFSnappablePointType Type : {EBFSnappablePointType::GridPoint, EBFSnappablePointType::IntersectionPoint,
			 EBFSnappablePointType::PerpendicularPoint, EBFSnappablePointType::NearPoint})
	{
		Rest(Tool, SnapAt(Corner, 1, -1, Type));
		EXPECT_TRUE(Points().empty()) << static_cast<int>(Type);
		MoveAway(Tool);
	}
	// A node point would normally qualify; being marked out of focus is enough to rule it out.
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint, /*bOutOfFocus=*/true));
	EXPECT_TRUE(Points().empty()) << "a derived node point";
}

TEST_F(InferencePoints, MovingOnBeforeTheSecondIsOverSchedulesOnlyTheNewPoint)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	Rest(Tool, SnapAt(Corner, 0, -1, EBFSnappablePointType::NormalPoint), 0.6);
	// The two rests add up to 1.2 seconds, but the second starts its own count at zero. After 0.6
	// seconds of it nothing may exist yet, not even a point for the first node.
	Rest(Tool, SnapAt(Corner, 2, -1, EBFSnappablePointType::NormalPoint), 0.6);
	EXPECT_TRUE(Points().empty());
	Tick(0.5);
	ASSERT_EQ(Points().size(), 1u);
	// Node 2, the later one. Node 0 was dropped when the cursor moved on.
	EXPECT_TRUE(Points()[0]->GetTransform().GetTranslation().Equals(FVector(100, 100, 0)));
}

TEST_F(InferencePoints, TheSelectToolMakesNone)
{
	UBFSelectTool* Tool = Start<UBFSelectTool>();
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	// The full rest does not even start a timer, so no point can follow later.
	EXPECT_FALSE(Tool->IsInferenceTimerPending());
	EXPECT_TRUE(Points().empty());
}

TEST_F(InferencePointsUpALevel, RestingTwiceOnANodeAboveTheGroundMakesAndThenRemovesOnePoint)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	ASSERT_EQ(Points().size(), 1u);
	// The point takes its height from the level's plane.
	EXPECT_DOUBLE_EQ(Points()[0]->GetTransform().GetTranslation().Z, 350.0);
	MoveAway(Tool);
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	EXPECT_TRUE(Points().empty()) << "found at its own height, not taken for another point";
}

// The snap registry does not keep what it holds alive: a point the cursor snapped to that the rest
// takes away, or that the cap on transient points discards, leaves the registry first, so the next
// snap update never reads it after it was collected.
TEST_F(InferencePoints, APointTakenAwayOrDiscardedLeavesTheSnapRegistryFirst)
{
	UToolsTestInferenceTool* Tool = Start<UToolsTestInferenceTool>();
	// Registers the inference point as something the cursor can snap to, which is the entry that
	// must be gone later. A failed assertion leaves only the lambda.
	const auto SnapTo = [this](UBFInferencePoint* Made) {
		FBFSnappablePoint Snapped;
		Snapped.Key.MainObject = Made;
		Snapped.Key.KeyType = EBFSelectionKeyType::Point;
		Snapped.Location = FVector2D(Made->GetTransform().GetTranslation().X, Made->GetTransform().GetTranslation().Y);
		ASSERT_TRUE(Tools()->AddPointSnap(Made, Snapped));
	};
	// Counts lines and points together, so zero means the registry is wholly empty.
	const auto Registered = [this] {
		std::vector<FBFSnappableLineSegment> Segments;
		std::vector<FBFSnappablePoint> Snapped;
		Tools()->GetActiveSnaps(Segments, Snapped);
		return Segments.size() + Snapped.size();
	};

	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	ASSERT_EQ(Points().size(), 1u);
	SnapTo(Points()[0]);
	MoveAway(Tool);
	Rest(Tool, SnapAt(Corner, 1, -1, EBFSnappablePointType::NormalPoint));
	ASSERT_TRUE(Points().empty());
	EXPECT_EQ(Registered(), 0u) << "taken away";
	// Collecting here destroys the removed point for real. The snap update that follows would then
	// touch a dead object if the registry still listed it.
	CollectGarbage();
	FBFAppSnapState Nothing;
	Nothing.bValid = true;
	Tools()->SetAppSnapState(Nothing);

	// More transient points than the canvas keeps: the oldest, snapped to, is discarded.
	const int32 Kept = BFWorldAccess::GetTuneablesOfObject(Canvas())->MaxTransientInferencePoints;
	UBFPolyLineData* Long = Line({{0, 500}, {100, 500}, {200, 500}, {300, 500}, {400, 500}, {500, 500}, {600, 500}, {700, 500}});
	ASSERT_LT(Kept + 1, Long->NumNodes());
	// Runs Kept + 1 times, one more than the canvas keeps, so the last rest pushes out the oldest
	// point.
	for (int32 Index = 0; Index <= Kept; ++Index)
	{
		Rest(Tool, SnapAt(Long, Index, -1, EBFSnappablePointType::NormalPoint));
		if (Index == 0)
		{
			ASSERT_EQ(Points().size(), 1u);
			// Only the first point is snapped to, because as the oldest it is the one that will be
			// discarded.
			SnapTo(Points()[0]);
		}
		MoveAway(Tool);
	}
	EXPECT_EQ(static_cast<int32>(Points().size()), Kept);
	EXPECT_EQ(Registered(), 0u) << "discarded";
	CollectGarbage();
	Tools()->SetAppSnapState(Nothing);
}
