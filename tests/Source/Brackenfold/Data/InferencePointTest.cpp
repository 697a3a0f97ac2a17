/*
 * Checks how a design canvas keeps inference points: which of them stay, which directions they
 * offer and how a cursor snaps to the lines through them. Points are made through the canvas, so
 * its pruning and its sharing of directions take effect as points are added. Snap queries go
 * either straight to a point or to the option, from which they reach the point by way of the
 * canvas. The cursor is given in plane coordinates, while the snapped line comes back in the
 * point's own space.
 */
#include "FocusTestFixture.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
	class InferencePointTest : public FocusTestFixture
	{
	protected:
		UBFDesignCanvas* Canvas() const { return OptionA->Canvas; }
		// Y is twice X so that swapped coordinates show: Add(4.0, true) stands at (4, 8, 30).
		UBFInferencePoint* Add(double X, bool bTransient, std::vector<FVector2D> Directions = {})
		{
			FBFPlanePoint Location;
			Location.WorldLocation = FVector(X, 2.0 * X, 30.0);
			return Canvas()->AddInferencePoint(Location, std::move(Directions), bTransient);
		}
		static FVector2D Degrees(double Angle)
		{
			const double Radians = Angle * std::numbers::pi / 180.0;
			return FVector2D(std::cos(Radians), std::sin(Radians));
		}
		// Copies in the set's iteration order, so the comparisons below fix the order of the
		// directions too, with X first.
		static std::vector<FVector2D> Directions(const TSet<FVector2D>& Set) { return std::vector<FVector2D>(Set.begin(), Set.end()); }
	};

	TEST_F(InferencePointTest, OnlyTheNewestTransientPointsStayAndLastingOnesDoNotCount)
	{
		UBFInferencePoint* First = Add(1.0, true);
		UBFInferencePoint* Second = Add(2.0, true);
		UBFInferencePoint* Lasting = Add(3.0, false);
		// The third transient point pushes out the oldest, at X = 1. The lasting point between
		// them takes up no place, so two transient points remain beside it.
		UBFInferencePoint* Third = Add(4.0, true);

		EXPECT_EQ(Canvas()->GetPlaceableDataOfType<UBFInferencePoint>(), (std::vector<UBFInferencePoint*>{Second, Lasting, Third}));
		EXPECT_TRUE(First->IsGarbage()) << "nothing refers to a pruned point any longer";
		EXPECT_EQ(Third->Transform.Translation, FVector(4.0, 8.0, 30.0));
		EXPECT_TRUE(Third->Transform.Rotation.Equals(FQuat::Identity));

		FVector2D Location;
		ASSERT_TRUE(Canvas()->GetLastingInferencePointLocation(Location));
		EXPECT_EQ(Location, FVector2D(3.0, 6.0));
	}

	TEST_F(InferencePointTest, APrunedPointIsNotCopiedWithItsCanvas)
	{
		Add(1.0, true);
		Add(2.0, true);
		Add(3.0, true);
		const UBFDesignCanvas* Copy = DuplicateObject<UBFDesignCanvas>(Canvas(), OptionA);
		std::vector<UObject*> Inners;
		// Counts by outer and not through the canvas's own list, so a pruned point that was still
		// copied along would show up as a third.
		GetObjectsWithOuter(Copy, Inners, /*bIncludeNestedObjects=*/false);
		const auto Points =
			std::count_if(Inners.begin(), Inners.end(), [](const UObject* Inner) { return Inner->IsA<UBFInferencePoint>(); });
		EXPECT_EQ(Points, 2);
	}

	TEST_F(InferencePointTest, WithoutALastingPointTheLocationIsLeftAlone)
	{
		Add(1.0, true);
		// A place where no point stands, so that any write to the output shows, even one of zeros.
		FVector2D Location(-7.0, -7.0);
		EXPECT_FALSE(Canvas()->GetLastingInferencePointLocation(Location));
		EXPECT_EQ(Location, FVector2D(-7.0, -7.0));
	}

	TEST_F(InferencePointTest, APointKeepsXAndOnlyDirectionsThatDifferFromItsOwn)
	{
		// A direction and its opposite count as the same line, so minus X adds nothing. The last
		// two rows bracket the tolerance: 0.5 degrees falls together with X, 1.5 degrees is kept.
		const struct
		{
			const char* Case;
			std::vector<FVector2D> Given;
			std::vector<FVector2D> Expected;
		} Cases[] = {
			{"none", {}, {FVector2D(1.0, 0.0)}},
			{"Y", {FVector2D(0.0, 1.0)}, {FVector2D(1.0, 0.0), FVector2D(0.0, 1.0)}},
			{"minus X", {FVector2D(-1.0, 0.0)}, {FVector2D(1.0, 0.0)}},
			{"half a degree off X", {Degrees(0.5)}, {FVector2D(1.0, 0.0)}},
			{"a degree and a half off X", {Degrees(1.5)}, {FVector2D(1.0, 0.0), Degrees(1.5)}},
		};
		for (const auto& Row : Cases)
		{
			EXPECT_EQ(Directions(Add(0.0, false, Row.Given)->GetForwardVectors()), Row.Expected) << Row.Case;
		}
	}

	TEST_F(InferencePointTest, EveryPointOffersTheDirectionsOfAllPoints)
	{
		UBFInferencePoint* Plain = Add(0.0, false);
		UBFInferencePoint* Diagonal = Add(10.0, false, {Degrees(45.0)});
		for (const UBFInferencePoint* Point : {Plain, Diagonal})
		{
			EXPECT_EQ(Directions(Point->UnifiedForwardVectors), (std::vector<FVector2D>{FVector2D(1.0, 0.0), Degrees(45.0)}));
		}

		// Removal has to work out the union again, or Plain would go on offering the 45 degrees of
		// a point that is gone.
		Canvas()->RemoveInferencePoint(Diagonal);
		EXPECT_EQ(Directions(Plain->UnifiedForwardVectors), (std::vector<FVector2D>{FVector2D(1.0, 0.0)}));
		Canvas()->ClearInferencePoints();
		EXPECT_TRUE(Canvas()->GetPlaceableDataOfType<UBFInferencePoint>().empty());
		EXPECT_EQ(Canvas()->GetPlaceableDataOfType<UBFBuildingPlacementData>().size(), 2u) << "other placed objects stay";
	}

	TEST_F(InferencePointTest, ATransformWithinTheToleranceIsIgnored)
	{
		UBFInferencePoint* Point = Add(100.0, false);
		const FTransform Stored = Point->Transform;
		FTransform Nudged = Stored;
		Nudged.Translation.X += 0.00005;
		// A quaternion with all signs flipped is the same rotation, so it must not count as a
		// change either.
		Nudged.Rotation = FQuat(-Stored.Rotation.X, -Stored.Rotation.Y, -Stored.Rotation.Z, -Stored.Rotation.W);
		Point->SetTransform(Nudged);
		EXPECT_EQ(Point->Transform.Translation, Stored.Translation);

		// Adds to the first nudge: the point is now asked to move by 0.00105, which is past the
		// tolerance.
		Nudged.Translation.X += 0.001;
		Point->SetTransform(Nudged);
		EXPECT_EQ(Point->Transform.Translation, Nudged.Translation);
	}

	FBFSnapQuery QueryAt(const FVector2D& Cursor, float Tolerance)
	{
		FBFSnapQuery Query;
		Query.CursorPoint = FBFPlanePoint(Cursor, Query.Plane);
		Query.Tolerance = Tolerance;
		return Query;
	}

	TEST_F(InferencePointTest, ACursorNearThePerpendicularSnapsToItsFoot)
	{
		UBFInferencePoint* Point = Add(100.0, false);
		std::vector<FBFSnappableLineSegment> Lines;

		// In the point's space (100, 200 away) the cursor is 3 beside the perpendicular and 50 along it.
		ASSERT_TRUE(Point->GetSnappableLineSegments(Lines, QueryAt(FVector2D(103.0, 250.0), 10.0f)));
		ASSERT_EQ(Lines.size(), 1u);
		EXPECT_EQ(Lines[0].Location, FVector2D(0.0, 50.0));
		EXPECT_EQ(Lines[0].Start, FVector2D(0.0, 500000.0));
		EXPECT_EQ(Lines[0].End, FVector2D(0.0, -500000.0));
		EXPECT_EQ(Lines[0].Key.MainObject, Point);
		EXPECT_EQ(Lines[0].Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Point}));

		Lines.clear();
		// Here the cursor is at (30, 50) in the point's space, farther than 10 from both the
		// perpendicular and the line along X.
		EXPECT_FALSE(Point->GetSnappableLineSegments(Lines, QueryAt(FVector2D(130.0, 250.0), 10.0f)));
		EXPECT_TRUE(Lines.empty());
	}

	TEST_F(InferencePointTest, TheCanvasAndTheOptionJoinTheContainersOfThePointsLines)
	{
		UBFInferencePoint* Point = Add(0.0, false);
		std::vector<FBFSnappableLineSegment> Lines;
		ASSERT_TRUE(OptionA->GetSnappableLineSegments(Lines, QueryAt(FVector2D(40.0, 2.0), 5.0f)));
		ASSERT_EQ(Lines.size(), 1u);
		// Containers are listed from the inside out, each level adding itself behind the ones
		// below it.
		EXPECT_EQ(Lines[0].Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Point, Canvas(), OptionA}));
		EXPECT_EQ(Lines[0].Location, FVector2D(40.0, 0.0)) << "along X, in the point's space";
	}
}
