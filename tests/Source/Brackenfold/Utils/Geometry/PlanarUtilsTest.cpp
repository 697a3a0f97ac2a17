// Angles, parallelism, nearness to lines, planarity and areas with holes.
#include "Source/Brackenfold/Utils/Geometry/BFGeneralPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

namespace geometry_tests
{
namespace
{

TEST(PlanarUtils, Angles)
{
	// The angle runs from the first vector to the second and is positive when turning from +X
	// towards +Y.
	EXPECT_FLOAT_EQ(BFUtils2D::SignedAngleBetween(FVector2D(1, 0), FVector2D(0, 1)), 90.0f);
	EXPECT_FLOAT_EQ(BFUtils2D::SignedAngleBetween(FVector2D(0, 1), FVector2D(1, 0)), -90.0f);
	EXPECT_NEAR(BFUtils2D::SignedAngleBetweenRadians(FVector2D(1, 0), FVector2D(0, 1)), 1.5707963f, 1e-6f);
	// A zero vector has no direction; the answer is 0, not NaN.
	EXPECT_EQ(BFUtils2D::SignedAngleBetween(FVector2D(0, 0), FVector2D(1, 0)), 0.0f);
	// Sign is ignored, so nearly opposite vectors count. Exactly 45 degrees still passes below,
	// while (1, 2), at about 63 degrees, does not.
	EXPECT_TRUE(BFUtils2D::IsMostlyParallel(FVector2D(1, 0), FVector2D(-1, 0.1)));
	EXPECT_FALSE(BFUtils2D::IsMostlyParallel(FVector2D(1, 0), FVector2D(1, 2)));
	EXPECT_TRUE(BFUtils2D::IsMostlyParallel(FVector2D(1, 0), FVector2D(1, 1)));
	EXPECT_TRUE(BFUtils2D::IsMostlyParallel(FVector2D(1, 0), FVector2D(-1, 1)));
}

TEST(PlanarUtils, Parallelism)
{
	// The lengths are not divided out here: the products are 2 and 0.5 against a limit of 0.9,
	// though the direction is the same in both calls. Callers need to pass unit vectors.
	EXPECT_TRUE(BFUtils2D::AreDirectionsParallel(FVector2D(2, 0), FVector2D(1, 0), 0.9f));
	EXPECT_FALSE(BFUtils2D::AreDirectionsParallel(FVector2D(0.5, 0), FVector2D(1, 0), 0.9f));
	// Here length does not matter. The cosine is about 0.99995 for (1, 0.01) and 0.995 for (1,
	// 0.1), on either side of 0.9998.
	EXPECT_TRUE(BFUtils2D::AreVectorsParallel(FVector2D(2, 0), FVector2D(1, 0.01), 0.9998f));
	EXPECT_FALSE(BFUtils2D::AreVectorsParallel(FVector2D(2, 0), FVector2D(1, 0.1), 0.9998f));
	// A zero vector acts like a cosine of 0: it fails a limit of 0.5 and passes a limit of 0.
	// AreParallel refuses it even at 0.
	EXPECT_FALSE(BFUtils2D::AreVectorsParallel(FVector2D(0, 0), FVector2D(1, 0), 0.5f));
	EXPECT_TRUE(BFUtils2D::AreVectorsParallel(FVector2D(0, 0), FVector2D(1, 0), 0.0f));
	EXPECT_FALSE(BFUtils2D::AreParallel(FVector2D(0, 0), FVector2D(1, 0), 0.0f));
	EXPECT_TRUE(BFUtils2D::AreParallel(FVector2D(-3, 0), FVector2D(1, 0.01), 0.9998f));
	// The products are 0.05 and 0.2 against a limit of 0.1.
	EXPECT_TRUE(BFUtils2D::AreDirectionsPerpendicular(FVector2D(0, 1), FVector2D(1, 0.05), 0.1f));
	EXPECT_FALSE(BFUtils2D::AreDirectionsPerpendicular(FVector2D(0, 1), FVector2D(1, 0.2), 0.1f));
}

TEST(PlanarUtils, BothPointsNearLine)
{
	const FVector2D A(0, 0);
	const FVector2D B(10, 0);
	// The line is endless, so points at x = 50 and x = -20 count although they lie beyond A and B.
	// The distance must stay below the limit: 0.99 passes and 1.0 fails, whichever of the two
	// points it belongs to.
	EXPECT_TRUE(BFUtils2D::AreBothPointsNearLine(A, B, FVector2D(50, 0.5), FVector2D(-20, -0.99), 1.0f));
	EXPECT_FALSE(BFUtils2D::AreBothPointsNearLine(A, B, FVector2D(50, 0.5), FVector2D(-20, 1.0), 1.0f));
	EXPECT_FALSE(BFUtils2D::AreBothPointsNearLine(A, B, FVector2D(50, 1.0), FVector2D(0, 0), 1.0f));
	// Coinciding line points: distances to A.
	EXPECT_TRUE(BFUtils2D::AreBothPointsNearLine(A, A, FVector2D(0.5, 0), FVector2D(0, 0.5), 1.0f));
	EXPECT_FALSE(BFUtils2D::AreBothPointsNearLine(A, A, FVector2D(5, 0), FVector2D(0, 0.5), 1.0f));
}

TEST(PlanarUtils, Planarity)
{
	EXPECT_TRUE(BFUtils2D::IsPolygonPlanar({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 0.1f));
	// The fourth point stands 0.5 above the plane z = 0 of the first three, so a tolerance of 0.5
	// just admits it and 0.4 does not.
	const std::vector<FVector> Bent = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 0.5}};
	EXPECT_TRUE(BFUtils2D::IsPolygonPlanar(Bent, 0.5f));
	EXPECT_FALSE(BFUtils2D::IsPolygonPlanar(Bent, 0.4f));
	// Points on one line define no plane, and neither do two points; both are refused whatever the
	// tolerance.
	EXPECT_FALSE(BFUtils2D::IsPolygonPlanar({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, 1.0f));
	EXPECT_FALSE(BFUtils2D::IsPolygonPlanar({{0, 0, 0}, {10, 0, 0}}, 1.0f));
	EXPECT_TRUE(BFUtils3D::ArePointsCoplanar(Bent, 0.5f));
}

TEST(PlanarUtils, AreaWithHoles)
{
	const FPoints Outer = Square(10);
	const FPoints Hole = Rectangle(2, 2, 4, 4);
	struct FCase
	{
		const char* Name;
		std::vector<FPoints> Rings;
		float Area;
	};
	// The first ring is the outline and the rest are holes; winding does not matter. A hole counts
	// only if it lies within the outline and clear of the holes already taken: the separate holes
	// give 100 - 4 - 6 = 90, while the overlapping one is skipped and leaves 96. A hole nested in
	// a larger one is not subtracted again, so that case is 100 - 64 = 36.
	const FCase Cases[] = {
		{"empty", {}, 0.0f},
		{"square given clockwise", {Reversed(Outer)}, 100.0f},
		{"square given counter-clockwise", {Outer}, 100.0f},
		{"with a hole", {Outer, Hole}, 96.0f},
		{"with a hole, both reversed", {Reversed(Outer), Reversed(Hole)}, 96.0f},
		{"with a hole, outer reversed", {Reversed(Outer), Hole}, 96.0f},
		{"hole poking out", {Outer, Rectangle(8, 2, 12, 4)}, 100.0f},
		{"second hole overlapping the first", {Outer, Hole, Rectangle(3, 3, 5, 5)}, 96.0f},
		{"two separate holes", {Outer, Hole, Rectangle(6, 6, 8, 9)}, 90.0f},
		{"hole outside", {Outer, Rectangle(20, 20, 22, 22)}, 100.0f},
		{"hole without area", {Outer, {{2, 2}, {4, 2}, {6, 2}}}, 100.0f},
		{"hole inside another hole", {Outer, Rectangle(1, 1, 9, 9), Hole}, 36.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(BFUtils2D::CalculateAreaWithHoles(Case.Rings), Case.Area) << Case.Name;
	}
	EXPECT_FLOAT_EQ(FBFPolygon2D({Outer, Hole}).GetArea(), 96.0f);
}

TEST(PlanarUtils, GeneralPolygonSignedArea)
{
	FBFGeneralPolygon2D Clockwise(Reversed(Square(10)));
	EXPECT_TRUE(Clockwise.IsOuterClockwise());
	EXPECT_TRUE(Clockwise.AddHole(Rectangle(2, 2, 4, 4)));
	// A hole must wind against the outline. This one runs the same way and is refused, so its 4
	// square units stay in the area.
	EXPECT_FALSE(Clockwise.AddHole(Reversed(Rectangle(6, 6, 8, 8))));
	// 100 - 4, positive although the outline is clockwise.
	EXPECT_DOUBLE_EQ(BFUtils2D::GetPolygonWithHolesArea(Clockwise), 96.0);
}

} // namespace
} // namespace geometry_tests
