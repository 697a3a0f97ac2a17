// The transform operation one trace at a time, over a target that writes down what it is asked:
// the move's smallest step, axis lock and typed distance; the rotation's angle from the reference
// direction and its increments; the scale's factor, typed distance and dead zone round the origin.
#include "Source/Brackenfold/Data/Keys/BFWeakKeyList.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "Source/Brackenfold/Tools/BFTransformOperation.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"
#include "tests/Source/Brackenfold/Tools/Transform/TransformTestTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Calls MoveTo, RotateTo and ScaleTo on a transform operation directly and reads what the
// recording target was told. The operation remembers the last applied point and hands its targets
// only the change since then, so a chain of traces adds up to the whole gesture. Anchor points are
// kept by number: 0 is the start, 1 a snapped origin and 2 the reference that rotation and scale
// measure from. The last tests cover which keys take part and how they drop out when their objects
// go.
class TransformOperation : public FToolSceneFixture
{
protected:
	TransformOperation()
	{
		Target = MakeRegistered<UTransformTestTarget>(KeyPlan);
		// The cursors below are the points the operation sees.
		Tools()->bSnappingSuspended = true;
	}

	// The point lies on the ground plane, Z = 0 with its normal up. No snapped point is set; a
	// test that needs one adds it to the returned context.
	static FBFCursorContext At(const FVector2D& Point)
	{
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		return Context;
	}

	// The origin serves both as the plane point and as the cursor the gesture starts from, and a
	// single object key makes the recorder the only target.
	FBFTransformOperation Make(const FVector2D& Origin) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Target;
		Key.KeyType = EBFSelectionKeyType::Object;
		const std::vector<FBFSelectionKey> Keys{Key};
		return FBFTransformOperation(At(Origin).Point, Keys, At(Origin));
	}

	UTransformTestTarget* Target = nullptr;
};

// A step of 0.0001 on both axes is too small and 0.00011 is enough. The axis lock keeps the larger
// component, so (300, 100) becomes (300, 0). A typed length replaces the cursor's distance but
// keeps its direction: 508 along the diagonal is 508 / 1.41421 = 359.21 on each axis.
TEST_F(TransformOperation, AMoveAppliesStepsAboveTheSmallestOneWithTheAxisLockAndATypedDistance)
{
	struct FCase
	{
		std::string Name;
		FVector2D Cursor;
		bool bAxisLock = false;
		std::optional<float> TypedLength;
		// Empty where no move is expected; MoveTo must then return false.
		std::optional<FVector2D> Offset;
	};
	const FCase Cases[] = {
		{"a step of 0.0001 on both axes", {0.0001, 0.0001}, false, {}, {}},
		{"a step of 0.00011", {0.00011, 0.00011}, false, {}, FVector2D(0.00011, 0.00011)},
		{"locked nearer the x axis", {300, 100}, true, {}, FVector2D(300, 0)},
		{"locked nearer the y axis", {100, 300}, true, {}, FVector2D(0, 300)},
		{"a typed 508 towards (1000, 1000)", {1000, 1000}, false, 508.0f, FVector2D(359.21, 359.21)},
	};
	for (const FCase& Case : Cases)
	{
		// The recorder is shared by the cases, so it is emptied for each one, while the operation
		// is built anew.
		Target->Offsets.clear();
		FBFTransformOperation Operation = Make({0, 0});
		Operation.bAxisLock = Case.bAxisLock;
		Operation.bUseTypedLength = Case.TypedLength.has_value();
		// The value used where nothing is typed is far from the expected offsets, so a length
		// applied with the flag off would show up.
		Operation.TypedLength = Case.TypedLength.value_or(10000.0f);
		EXPECT_EQ(Operation.MoveTo(Tools(), At(Case.Cursor), 1), Case.Offset.has_value()) << Case.Name;
		// Set even when the step was too small to reach the target.
		EXPECT_TRUE(Operation.bApplied) << Case.Name;
		if (!Case.Offset)
		{
			EXPECT_TRUE(Target->Offsets.empty()) << Case.Name;
			// As the last point stays, a following trace is measured from the same place and small
			// steps add up instead of getting lost.
			EXPECT_EQ(Operation.LastAppliedPoint.Point2D, FVector2D(0, 0)) << Case.Name << ": the last point is kept";
			continue;
		}
		ASSERT_EQ(Target->Offsets.size(), 1u) << Case.Name;
		EXPECT_NEAR(Target->Offsets[0].X, Case.Offset->X, 0.01) << Case.Name;
		EXPECT_NEAR(Target->Offsets[0].Y, Case.Offset->Y, 0.01) << Case.Name;
		EXPECT_EQ(Target->Offsets[0].Z, 0.0) << Case.Name;
		// The point remembered is the constrained one, (300, 0) for the cursor at (300, 100).
		// Keeping the raw cursor would make the next step start 100 off the locked axis.
		EXPECT_NEAR(Operation.LastAppliedPoint.Point2D.X, Case.Offset->X, 0.01) << Case.Name;
	}
}

// From (100, 100) to (300, 100) is a step of (200, 0), and on to (300, 400) one of (0, 300).
// Passing the distance from the origin each time would move the target by the first 200 twice.
TEST_F(TransformOperation, AMoveAddsOnlyTheStepSinceTheLastAppliedPoint)
{
	FBFTransformOperation Operation = Make({100, 100});
	EXPECT_TRUE(Operation.MoveTo(Tools(), At({300, 100}), 1));
	EXPECT_FALSE(Operation.MoveTo(Tools(), At({300, 100}), 1)) << "no step, no move";
	EXPECT_TRUE(Operation.MoveTo(Tools(), At({300, 400}), 1));
	ASSERT_EQ(Target->Offsets.size(), 2u);
	EXPECT_EQ(Target->Offsets[0], FVector(200, 0, 0));
	EXPECT_EQ(Target->Offsets[1], FVector(0, 300, 0));
	// LastAnchorKey holds the anchor that was really used, not the one asked for.
	EXPECT_EQ(Operation.LastAnchorKey, 0) << "the move's anchor 1 does not exist: anchor 0 is used";
}

TEST_F(TransformOperation, ARotationTurnsFromTheReferenceDirectionAndBackInIncrements)
{
	FBFTransformOperation Operation = Make({0, 0});
	// Without anchor 2 there is no direction to measure an angle from, so the call reports no
	// change.
	EXPECT_FALSE(Operation.RotateTo(Tools(), At({0, 100}), 1)) << "nothing turns before the reference exists";
	Operation.AnchorPoints.Add(2, At({100, 0}).Point);
	EXPECT_TRUE(Operation.RotateTo(Tools(), At({0, 100}), 1));
	ASSERT_EQ(Target->Rotations.size(), 1u);
	EXPECT_NEAR(Target->Rotations[0].Angle, 90.0f, 1e-3);
	EXPECT_EQ(Target->Rotations[0].Pivot, FVector(0, 0, 0));
	// Ten steps of 9 degrees, from 81 down to 0. With the first turn of 90 that makes eleven
	// recorded rotations, which must sum to zero.
	for (int32 Step = 1; Step <= 10; ++Step)
	{
		const double Radians = (90.0 - 9.0 * Step) * std::numbers::pi / 180.0;
		Operation.RotateTo(Tools(), At({100.0 * std::cos(Radians), 100.0 * std::sin(Radians)}), 1);
	}
	ASSERT_EQ(Target->Rotations.size(), 11u);
	float Total = 0.0f;
	for (const UTransformTestTarget::FRotation& Rotation : Target->Rotations)
	{
		Total += Rotation.Angle;
	}
	EXPECT_NEAR(Total, 0.0f, 1e-3) << "back east, turned back to 0";
	// The fifth step back, from 54 to 45 degrees: the target gets the difference, not the angle
	// itself.
	EXPECT_NEAR(Target->Rotations[5].Angle, -9.0f, 1e-3);
}

// Only the side of the origin is left to the cursor once the angle is typed. The first cursor
// gives the 45-degree side; the second, at (-200, -50), gives the opposite one, half a turn away.
TEST_F(TransformOperation, ATypedAngleHoldsThePointOnItsLineEitherSideOfTheOrigin)
{
	FBFTransformOperation Operation = Make({0, 0});
	Operation.AnchorPoints.Add(2, At({100, 0}).Point);
	Operation.bUseTypedAngle = true;
	Operation.TypedAngle = 45.0f;
	Operation.TypedReferencePoint = At({100, 0}).Point;
	for (const FVector2D Cursor : {FVector2D(0, 300), FVector2D(-200, -50)})
	{
		Operation.RotateTo(Tools(), At(Cursor), 1);
		const FVector2D Point = Operation.LastAppliedPoint.Point2D;
		EXPECT_NEAR(Point.X, Point.Y, 1e-3) << Cursor.ToString() << " lands on the 45-degree line, at " << Point.ToString();
		// The origin would also pass the check that X equals Y, but it has no direction to turn
		// to.
		EXPECT_GT(Point.Size(), 1.0);
	}
	EXPECT_NEAR(Target->Rotations[0].Angle, 45.0f, 1e-3);
	// The sign is left open, because 180 and -180 degrees are the same turn.
	EXPECT_NEAR(std::abs(Target->Rotations[1].Angle), 180.0f, 1e-3) << "then only the side changes";
}

// The reference is 10 from the origin, so a cursor at 20 gives 2 and a typed 5 gives 0.5 wherever
// the cursor is. The point (0.5, 0.5) is about 0.71 from the origin, inside the dead zone, and a
// ratio of 1 at the reference distance is not passed on either.
TEST_F(TransformOperation, AScaleTakesTheRatioOfDistancesAlongTheReferenceAndSkipsTheOrigin)
{
	struct FCase
	{
		std::string Name;
		FVector2D Cursor;
		std::optional<float> TypedLength;
		std::optional<float> Factor;
	};
	const FCase Cases[] = {
		{"twice the reference distance", {20, 0}, {}, 2.0f},
		{"a typed 5", {20, 0}, 5.0f, 0.5f},
		{"within 1 unit of the origin", {0.5, 0.5}, {}, {}},
		{"at the reference distance", {0, 10}, {}, {}},
	};
	for (const FCase& Case : Cases)
	{
		Target->Scales.clear();
		FBFTransformOperation Operation = Make({0, 0});
		Operation.AnchorPoints.Add(2, At({10, 0}).Point);
		Operation.bUseTypedLength = Case.TypedLength.has_value();
		Operation.TypedLength = Case.TypedLength.value_or(10000.0f);
		EXPECT_EQ(Operation.ScaleTo(Tools(), At(Case.Cursor), 1), Case.Factor.has_value()) << Case.Name;
		if (!Case.Factor)
		{
			EXPECT_TRUE(Target->Scales.empty()) << Case.Name;
			continue;
		}
		ASSERT_EQ(Target->Scales.size(), 1u) << Case.Name;
		EXPECT_NEAR(Target->Scales[0].Factor, *Case.Factor, 1e-5) << Case.Name;
		EXPECT_EQ(Target->Scales[0].Origin, FVector(0, 0, 0)) << Case.Name;
		ASSERT_TRUE(Target->Scales[0].Direction.has_value()) << Case.Name;
		// A unit vector from the origin to the reference; its length does not enter the factor a
		// second time.
		EXPECT_EQ(*Target->Scales[0].Direction, FVector2D(1, 0)) << Case.Name << ": towards the reference";
	}
}

// The first trace scales by 20 / 10 = 2 and the second by 30 / 20 = 1.5. Together that is 3, the
// ratio of 30 to the reference; a second factor of 3 would leave the target six times its size.
TEST_F(TransformOperation, ALaterScaleGoesByTheRatioToThePreviousDistance)
{
	FBFTransformOperation Operation = Make({0, 0});
	Operation.AnchorPoints.Add(2, At({10, 0}).Point);
	Operation.ScaleTo(Tools(), At({20, 0}), 1);
	Operation.ScaleTo(Tools(), At({30, 0}), 1);
	ASSERT_EQ(Target->Scales.size(), 2u);
	EXPECT_NEAR(Target->Scales[1].Factor, 1.5f, 1e-5);
}

TEST_F(TransformOperation, OnlyMovableObjectsTakePartAndTheAnchorsFallBackToTheStart)
{
	UBFPolyLineData* Polyline = Line({{0, 0}, {100, 0}});
	FBFSelectionKey Movable;
	Movable.MainObject = Target;
	FBFSelectionKey NotMovable;
	NotMovable.MainObject = Option;
	const FBFSelectionKey Segment = SegmentKey(Polyline, 0);
	// The first object comes twice and the design option sits between the others, so this checks
	// both the grouping and the filter. Targets keep the order in which their objects first
	// appear.
	const std::vector<FBFSelectionKey> Keys{Movable, NotMovable, Segment, Movable};
	const FBFTransformOperation Operation(At({5, 5}).Point, Keys, At({5, 5}));
	ASSERT_EQ(Operation.GetTargetCount(), 2u) << "the design option cannot be moved";
	EXPECT_EQ(Operation.GetTargetKeys(0).size(), 2u) << "one entry per object, with each of its keys";
	EXPECT_EQ(Operation.GetTargetObjects(), (std::vector<UObject*>{Target, Polyline}));
	EXPECT_TRUE(Operation.ContainsNode(Node(Polyline, 0)));
	EXPECT_FALSE(Operation.ContainsNode(Node(Polyline, 1))) << "only first sub-objects count";
	// No anchor 2 was added, so the lookup answers with the start point.
	ASSERT_TRUE(Operation.FindAnchorPoint(2).has_value());
	EXPECT_EQ(Operation.FindAnchorPoint(2)->Point2D, FVector2D(5, 5));

	// The operation is const and already built, so the deleted polyline can only drop out because
	// its targets are checked when they are asked for.
	Polyline->MarkForDeletion();
	EXPECT_EQ(Operation.GetTargetObjects(), (std::vector<UObject*>{Target})) << "a deleted target drops out";
	EXPECT_FALSE(Operation.ContainsNode(Node(Polyline, 0)));
}

// The pivot and the start differ here, which shows what the angle is measured from. Around the
// snapped (0, 0) the reference lies at 0 degrees and the cursor at 90. Measured around (3, 4) the
// turn would be about 94 degrees, and from the start point's own direction only about 37.
TEST_F(TransformOperation, ASnappedOriginIsAnchorOneAndTheFirstTurnStillStartsFromTheReference)
{
	// The tool needs a selection to start; the recorder takes this line's place as the target
	// further down.
	Selection()->SetObjectsSelected({SegmentKey(Line({{0, 0}, {100, 0}}), 0)});
	auto* Tool = Start<UBFRotateTool>();
	FBFCursorContext Origin = At({3, 4});
	Origin.SnappedPoint = At({0, 0}).Point;
	Tool->SetRotationOrigin(Origin, /*bUseSnappedPoint=*/true);
	const std::shared_ptr<FBFTransformOperation> Operation = Tool->GetTransformOperation();
	ASSERT_NE(Operation, nullptr);
	ASSERT_TRUE(Operation->AnchorPoints.Contains(1));
	EXPECT_EQ(Operation->AnchorPoints.FindChecked(1).Point2D, FVector2D(0, 0));
	EXPECT_EQ(Operation->AnchorPoints.FindChecked(0).Point2D, FVector2D(3, 4)) << "the start is the cursor point";

	Operation->AnchorPoints.Add(2, At({100, 0}).Point);
	FBFSelectionKey Key;
	Key.MainObject = Target;
	Operation->SetTargetKeys({{TWeakObjectPtr<UObject>(Target), {FBFWeakSelectionKey(Key)}}});
	Operation->RotateTo(Tools(), At({0, 100}), 1);
	ASSERT_EQ(Target->Rotations.size(), 1u);
	EXPECT_NEAR(Target->Rotations[0].Angle, 90.0f, 1e-3);

	Tool->ResetTool();
	// The context still carries its snapped point, so only the flag decides whether anchor 1 is
	// made.
	Tool->SetRotationOrigin(Origin, /*bUseSnappedPoint=*/false);
	EXPECT_FALSE(Tool->GetTransformOperation()->AnchorPoints.Contains(1)) << "not asked for";
}

// A list that remembers its answers is compared with a filter run afresh over the same keys after
// each change. A change the list failed to notice would show as a difference at that step.
TEST_F(TransformOperation, ValidKeysAskedAgainAfterEachChangeAreTheOnesAFreshCheckFinds)
{
	UBFPolyLineData* Kept = Line({{0, 0}, {100, 0}, {200, 50}});
	UBFPolyLineData* Deleted = Line({{0, 300}, {100, 300}});
	UBFPolyLineData* Spoilt = Line({{0, 600}, {100, 600}, {200, 600}});
	std::vector<FBFWeakSelectionKey> Keys;
	// Kept's first segment is in twice and both entries count, which is why losing its start node
	// in the last step takes two keys away.
	for (const auto& [Polyline, Segment] : {std::pair{Kept, 0}, {Kept, 1}, {Deleted, 0}, {Spoilt, 0}, {Spoilt, 1}, {Kept, 0}})
	{
		Keys.emplace_back(SegmentKey(Polyline, Segment));
	}
	// One key gets a type, a height and a parent chain of its own, so that a list returning only
	// the objects would be caught.
	Keys[1].Key.KeyType = EBFSelectionKeyType::LineSegmentTop;
	Keys[1].Key.Elevation = 250.0f;
	Keys[1].Key.ParentHierarchy = {Target, KeyPlan};
	FBFSelectionKey Whole;
	Whole.MainObject = Target;
	Keys.emplace_back(Whole);
	Keys.emplace_back(SegmentKey(Kept, 1)).bIsKeySet = false;
	Keys.emplace_back().bIsKeySet = true;
	// Declared outside the steps because the flag has to stay on after the lambda that sets it
	// returns, until the next step resets it.
	std::unique_ptr<FBFScopedFeatureFlags> Strict;
	struct FStep
	{
		std::string Name;
		std::function<void()> Change;
		std::size_t Valid;
	};
	// Each step builds on the state the earlier ones left, so their order cannot be changed
	// without new counts. Nine keys go in and eight are valid at first. The deleted polyline takes
	// one away and Spoilt's last node another; strict deletion brings the deleted one back for a
	// single step.
	const FStep Steps[] = {
		{"all live", [] {}, 8},
		{"a polyline being deleted", [&] { Deleted->MarkForDeletion(); }, 7},
		{"a node marked as garbage", [&] { Node(Spoilt, 2)->MarkAsGarbage(); }, 6},
		{"strict deletion, where being deleted is not enough", [&] { Strict = std::make_unique<FBFScopedFeatureFlags>("-enablefeatures=StrictUObjectDeletion"); }, 7},
		{"strict deletion off again", [&] { Strict.reset(); }, 6},
		// The list gives its last answers again while no object went or came back.
		{"asked again with nothing changed", [] {}, 6},
		{"asked again after a node moved", [&] { Node(Kept, 1)->SetNodeCoords(FVector2D(120, 10)); }, 6},
		{"the garbage node taken back", [&] { Node(Spoilt, 2)->ClearGarbage(); }, 7},
		{"a node of the kept polyline marked as garbage", [&] { Node(Kept, 0)->MarkAsGarbage(); }, 5},
	};
	// One list kept across the changes, as a gesture keeps its keys across its steps.
	FBFWeakKeyList List(Keys);
	// Every field, not only the identity the keys' equality compares.
	const auto Fields = [](const std::vector<FBFSelectionKey>& Found) {
		std::vector<std::tuple<FBFSelectionKey, EBFSelectionKeyType, std::optional<float>, std::vector<TObjectPtr<UObject>>>> Out;
		for (const FBFSelectionKey& Key : Found)
		{
			Out.emplace_back(Key, Key.KeyType, Key.Elevation, Key.ParentHierarchy);
		}
		return Out;
	};
	for (const FStep& Step : Steps)
	{
		Step.Change();
		const std::vector<FBFSelectionKey> Fresh = BFSelectionKeys::FilterValidKeys(Keys);
		EXPECT_EQ(Fresh.size(), Step.Valid) << Step.Name;
		// Runs after the change and before the list is asked, so the answers compared below are
		// those given after a prefetch.
		List.Prefetch();
		EXPECT_EQ(Fields(List.GetValidKeys()), Fields(Fresh)) << Step.Name;
		for (const UBFPolyLineData* Polyline : {Kept, Deleted, Spoilt})
		{
			for (int32 Index = 0; Index < Polyline->NumNodes(); ++Index)
			{
				// A segment's SubObject1 is its start node. Nodes that no key starts at are tried
				// as well, such as the last one of Kept, where both sides must say no.
				const auto StartsAt = [Node = this->Node(Polyline, Index)](const FBFSelectionKey& Key) { return Key.SubObject1.Get() == Node; };
				EXPECT_EQ(List.AnyValid(StartsAt), std::any_of(Fresh.begin(), Fresh.end(), StartsAt)) << Step.Name << ", node " << Index;
			}
		}
	}
}
}
