/*
 * Checks planes, 3D and 2D boxes, and box-sphere bounds with small hand-computed values. A plane
 * stores a normal and W, and its signed distance is the dot product with the normal minus W. Boxes
 * carry a validity flag, and much of the testing concerns how empty boxes behave when grown,
 * merged, expanded or transformed. Comparisons are exact unless a rotation or square root is
 * involved.
 */
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/BoxSphereBounds.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(MathPlane, ConstructionAndDistances)
{
	// The horizontal plane at height 300.
	const FPlane Floor(0, 0, 1, 300);
	// The distance is 310 - 300 = 10, positive on the side the normal points to.
	EXPECT_EQ(Floor.PlaneDot(FVector(5, 6, 310)), 10.0);
	EXPECT_EQ(Floor.GetOrigin(), FVector(0, 0, 300));
	// Flipping negates W together with the normal, so the same points stay on the plane and only
	// the sides swap.
	EXPECT_EQ(Floor.Flip(), FPlane(0, 0, -1, -300));
	EXPECT_EQ(FPlane(FVector(7, 8, 300), FVector(0, 0, 1)), Floor);
	EXPECT_EQ(FPlane(FVector(0, 0, 1), 300.0), Floor);

	// Through three points, normal along (B - A) x (C - A).
	const FPlane Through(FVector(0, 0, 5), FVector(1, 0, 5), FVector(0, 1, 5));
	EXPECT_EQ(Through, FPlane(0, 0, 1, 5));
	// The cross product of collinear edges is zero, which leaves no normal and an invalid plane.
	const FPlane Collinear(FVector(0, 0, 0), FVector(1, 0, 0), FVector(2, 0, 0));
	EXPECT_FALSE(Collinear.IsValid());
	EXPECT_TRUE(Through.IsValid());

	// Equality within the tolerance is strict: each component must differ by less than it.
	EXPECT_TRUE(Floor.Equals(FPlane(0, 0, 1, 300.00005)));
	EXPECT_FALSE(Floor.Equals(FPlane(0, 0, 1, 300.001)));
	EXPECT_FALSE(FPlane(0, 0, 1, 0).Equals(FPlane(0, 0, 1, static_cast<double>(UE_KINDA_SMALL_NUMBER))));
	EXPECT_EQ((FPlane(1, 2, 3, 4) | FPlane(1, 1, 1, 1)), 10.0);
	EXPECT_EQ(FPlane(1, 2, 3, 4).ToString(), "X=1.000 Y=2.000 Z=3.000 W=4.000");
	// The two planes differ only in W, so W must take part in the hash.
	EXPECT_NE(GetTypeHash(FPlane(0, 0, 1, 1)), GetTypeHash(FPlane(0, 0, 1, 2)));
}

TEST(MathBox, EmptyBoxesAndGrowth)
{
	FBox Box;
	EXPECT_FALSE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector::ZeroVector);
	// The first point replaces the zero corners. Merging with them would wrongly stretch the box
	// to the origin.
	Box += FVector(5, -1, 2);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(5, -1, 2));
	EXPECT_EQ(Box.Max, FVector(5, -1, 2));
	Box += FVector(-1, 3, 2);
	EXPECT_EQ(Box, FBox(FVector(-1, -1, 2), FVector(5, 3, 2)));
	// Extents are half sizes, (5 - -1) / 2 = 3 in X. The box is flat in Z and still valid, so
	// validity cannot be judged by volume.
	EXPECT_EQ(Box.GetExtent(), FVector(3, 2, 0));
	EXPECT_EQ(Box.GetCenter(), FVector(2, 1, 2));
	EXPECT_EQ(Box.GetSize(), FVector(6, 4, 0));
	FVector Center;
	FVector Extent;
	Box.GetCenterAndExtents(Center, Extent);
	EXPECT_EQ(Center, FVector(2, 1, 2));
	EXPECT_EQ(Extent, FVector(3, 2, 0));

	FBox Union;
	// Adding an invalid box changes nothing, otherwise its zero corners would count as a point at
	// the origin.
	Union += FBox();
	EXPECT_FALSE(Union.IsValid);
	Union += Box;
	EXPECT_EQ(Union, Box);
	EXPECT_TRUE(Union.IsValid);

	const std::vector<FVector> Cloud = {{1, 2, 3}, {-4, 5, 0}, {2, -6, 9}};
	EXPECT_EQ(FBox(Cloud), FBox(FVector(-4, -6, 0), FVector(2, 5, 9)));
	EXPECT_FALSE(FBox(std::vector<FVector>()).IsValid);
	EXPECT_EQ(FBox::BuildAABB(FVector(1, 1, 1), FVector(2, 3, 4)), FBox(FVector(-1, -2, -3), FVector(3, 4, 5)));

	// Expanding gives a valid box even from an invalid one.
	const FBox Grown = FBox().ExpandBy(5.0);
	EXPECT_TRUE(Grown.IsValid);
	EXPECT_EQ(Grown, FBox(FVector(-5, -5, -5), FVector(5, 5, 5)));
	// ShiftBy and MoveTo return new boxes. Box keeps its corners, as the ToString check below
	// relies on.
	EXPECT_EQ(Box.ShiftBy(FVector(1, 1, 1)).Min, FVector(0, 0, 3));
	EXPECT_EQ(Box.MoveTo(FVector(0, 0, 0)).GetCenter(), FVector(0, 0, 0));
	EXPECT_EQ(Box.ToString(), "IsValid=true, Min=(X=-1.000 Y=-1.000 Z=2.000), Max=(X=5.000 Y=3.000 Z=2.000)");
}

TEST(MathBox, InsideAndOverlap)
{
	const FBox Unit(FVector(0, 0, 0), FVector(1, 1, 1));
	// Inside is strict, IsInsideOrOn inclusive, Intersect inclusive of touching faces.
	EXPECT_TRUE(Unit.IsInside(FVector(0.5, 0.5, 0.5)));
	EXPECT_FALSE(Unit.IsInside(FVector(1, 0.5, 0.5)));
	EXPECT_TRUE(Unit.IsInsideOrOn(FVector(1, 0.5, 0.5)));
	// The two boxes share nothing but the corner (1, 1, 1).
	EXPECT_TRUE(Unit.Intersect(FBox(FVector(1, 1, 1), FVector(2, 2, 2))));
	EXPECT_FALSE(Unit.Intersect(FBox(FVector(1.01, 0, 0), FVector(2, 2, 2))));
	EXPECT_TRUE(Unit.IntersectXY(FBox(FVector(0, 0, 5), FVector(1, 1, 6))));
	// The overlap takes the larger minimum and the smaller maximum on each axis.
	EXPECT_EQ(Unit.Overlap(FBox(FVector(0.5, 0.5, -1), FVector(3, 3, 0.5))), FBox(FVector(0.5, 0.5, 0), FVector(1, 1, 0.5)));
	EXPECT_FALSE(Unit.Overlap(FBox(FVector(2, 2, 2), FVector(3, 3, 3))).IsValid);
	EXPECT_EQ(Unit.GetClosestPointTo(FVector(2, 0.5, -1)), FVector(1, 0.5, 0));
	// The closest point is (1, 0.5, 0), so the squared distance is 1 + 0 + 1 = 2.
	EXPECT_EQ(Unit.ComputeSquaredDistanceToPoint(FVector(2, 0.5, -1)), 2.0);
	EXPECT_EQ(Unit.GetVolume(), 1.0);
}

TEST(MathBox, TransformedBoxes)
{
	const FBox Cube(FVector(-1, -1, -1), FVector(1, 1, 1));
	// The result is the axis-aligned box around the turned corners, so the half width grows from 1
	// to the square root of 2.
	const FBox Turned = Cube.TransformBy(FRotationMatrix(FRotator(0, 45, 0)));
	EXPECT_TRUE(VectorNear(Turned.Max, FVector(std::sqrt(2.0), std::sqrt(2.0), 1), 1e-15));
	const FTransform Move(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 1, 1));
	const FBox Moved = Cube.TransformBy(Move);
	// Scale comes first, then rotation, then translation: half sizes (2, 1, 1) turn into (1, 2, 1)
	// around (10, 0, 0).
	EXPECT_TRUE(VectorNear(Moved.Min, FVector(9, -2, -1), 1e-14));
	EXPECT_TRUE(VectorNear(Moved.Max, FVector(11, 2, 1), 1e-14));
	// The round trip is exact up to rounding only because a 90 degree turn keeps the box aligned.
	// At 45 degrees each transform would enlarge it.
	const FBox Back = Moved.InverseTransformBy(Move);
	EXPECT_TRUE(Back.Equals(Cube, 1e-14));
	EXPECT_FALSE(FBox().TransformBy(Move).IsValid);

	const FBoxSphereBounds Bounds(Cube);
	EXPECT_EQ(Bounds.BoxExtent, FVector(1, 1, 1));
	EXPECT_DOUBLE_EQ(Bounds.SphereRadius, std::sqrt(3.0));
	EXPECT_EQ(Bounds.GetBox(), Cube);
	const FBoxSphereBounds MovedBounds = Bounds.TransformBy(Move);
	EXPECT_TRUE(VectorNear(MovedBounds.Origin, FVector(10, 0, 0), 1e-14));
	EXPECT_TRUE(VectorNear(MovedBounds.BoxExtent, FVector(1, 2, 1), 1e-14));
	// The radius grows by the largest axis scale, 2, and is not recomputed from the new extents,
	// which would give the square root of 6.
	EXPECT_DOUBLE_EQ(MovedBounds.SphereRadius, 2.0 * std::sqrt(3.0));
}

TEST(MathBox2D, EmptyBoxesGrowthAndTests)
{
	FBox2D Box;
	EXPECT_FALSE(Box.bIsValid);
	EXPECT_EQ(Box.Min, FVector2D(0, 0));
	EXPECT_EQ(Box.Max, FVector2D(0, 0));
	Box += FVector2D(3, 4);
	EXPECT_TRUE(Box.bIsValid);
	EXPECT_EQ(Box.Min, FVector2D(3, 4));
	EXPECT_EQ(Box.Max, FVector2D(3, 4));
	Box += FVector2D(-1, 10);
	EXPECT_EQ(Box, FBox2D(FVector2D(-1, 4), FVector2D(3, 10)));
	EXPECT_EQ(Box.GetExtent(), FVector2D(2, 3));
	EXPECT_EQ(Box.GetCenter(), FVector2D(1, 7));
	EXPECT_EQ(Box.GetArea(), 24.0);

	// An empty box expanded by a margin is the valid box around the origin.
	const FBox2D Margin = FBox2D().ExpandBy(5.0);
	EXPECT_TRUE(Margin.bIsValid);
	EXPECT_EQ(Margin, FBox2D(FVector2D(-5, -5), FVector2D(5, 5)));

	// Overlap includes touching edges; inside is strict.
	EXPECT_TRUE(Box.Intersect(FBox2D(FVector2D(3, 10), FVector2D(5, 12))));
	// The Y ranges still touch, but a gap of 0.5 in X is enough to separate the boxes.
	EXPECT_FALSE(Box.Intersect(FBox2D(FVector2D(3.5, 10), FVector2D(5, 12))));
	EXPECT_TRUE(Box.IsInside(FVector2D(0, 5)));
	EXPECT_FALSE(Box.IsInside(FVector2D(-1, 5)));
	EXPECT_TRUE(Box.IsInsideOrOn(FVector2D(-1, 5)));
	EXPECT_TRUE(Box.IsInside(FBox2D(FVector2D(0, 5), FVector2D(1, 6))));
	EXPECT_EQ(Box.Overlap(FBox2D(FVector2D(0, 0), FVector2D(2, 5))), FBox2D(FVector2D(0, 4), FVector2D(2, 5)));
	EXPECT_EQ(Box.GetClosestPointTo(FVector2D(10, 0)), FVector2D(3, 4));
	// The closest point is the corner (3, 4), so the squared distance is 9 + 16 = 25.
	EXPECT_EQ(Box.ComputeSquaredDistanceToPoint(FVector2D(6, 0)), 25.0);
	EXPECT_EQ(Box.ShiftBy(FVector2D(1, 1)), FBox2D(FVector2D(0, 5), FVector2D(4, 11)));

	FBox2D Joined;
	Joined += Box;
	// The joined box also covers area that belongs to neither input, since it only tracks the
	// outer corners.
	Joined += FBox2D(FVector2D(-5, 0), FVector2D(0, 1));
	EXPECT_EQ(Joined, FBox2D(FVector2D(-5, 0), FVector2D(3, 10)));
	const std::vector<FVector2D> Points = {{1, 1}, {-2, 3}};
	EXPECT_EQ(FBox2D(Points), FBox2D(FVector2D(-2, 1), FVector2D(1, 3)));
	EXPECT_EQ(FBox2D().ToString(), "bIsValid=false, Min=(X=0.000 Y=0.000), Max=(X=0.000 Y=0.000)");
}
