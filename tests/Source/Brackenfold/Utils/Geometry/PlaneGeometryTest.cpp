// Plane geometry utilities: averages, boxes, angles, rotations, scaling, edge-key hashes.
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"
#include "Source/Brackenfold/Utils/Geometry/BFZeroGuidHash.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Rotator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geometry_tests
{
namespace
{

TEST(PlaneGeometry, AveragePoint)
{
	const FPoints Points = {{0, 0}, {10, 0}, {10, 20}};
	const FVector2D Mean = BFUtils2D::GetAveragePoint(FBFPolygonView(Points));
	// The division is done in single precision, so the expected value is a float quotient widened
	// to double; 20.0 / 3.0 in double would not compare equal.
	EXPECT_DOUBLE_EQ(Mean.X, static_cast<double>(20.0f / 3.0f));
	EXPECT_DOUBLE_EQ(Mean.Y, static_cast<double>(20.0f / 3.0f));
	// An unset view gives the origin, while a set but empty one divides zero by zero and gives
	// NaN. Callers that may pass an empty list have to check for it first.
	const FVector2D Unset = BFUtils2D::GetAveragePoint(FBFPolygonView());
	EXPECT_EQ(Unset, FVector2D(0, 0));
	const FPoints None;
	const FVector2D Empty = BFUtils2D::GetAveragePoint(FBFPolygonView(None));
	EXPECT_TRUE(std::isnan(Empty.X) && std::isnan(Empty.Y));
	// Sums are single precision: 2^24 + 1 is lost.
	const FPoints Large = {{16777216.0, 0}, {1, 0}};
	// In double precision the mean would be 8388608.5.
	EXPECT_DOUBLE_EQ(BFUtils2D::GetAveragePoint(FBFPolygonView(Large)).X, 8388608.0);
}

TEST(PlaneGeometry, Boxes)
{
	const FPoints None;
	// No points still make a valid box, the origin grown by the margin, so bIsValid does not
	// reveal an empty input.
	const FBox2D Empty = BFUtils2D::GetBoundingBox(FBFPolygonView(None), 5.0f);
	EXPECT_TRUE(Empty.bIsValid);
	EXPECT_EQ(Empty.Min, FVector2D(-5, -5));
	EXPECT_EQ(Empty.Max, FVector2D(5, 5));
	const FPoints Points = {{1, 2}, {-3, 4}};
	const FBox2D Box = BFUtils2D::GetBoundingBox(FBFPolygonView(Points), 1.0f);
	// The smallest coordinates are -3 and 2 and the largest 1 and 4; the margin of 1 moves each
	// side outwards.
	EXPECT_EQ(Box.Min, FVector2D(-4, 1));
	EXPECT_EQ(Box.Max, FVector2D(2, 5));

	// The sign of the extent is dropped and Z is ignored: 10 - 3 = 7 and 10 + 3 = 13 in X, 6 to 14
	// in Y.
	const FBox2D Centered = BFUtils2D::GetCenterExtentBounds(FVector(10, 10, 5), FVector(-3, 4, 100));
	EXPECT_EQ(Centered.Min, FVector2D(7, 6));
	EXPECT_EQ(Centered.Max, FVector2D(13, 14));
	// The sides are 6 and 8, so the diagonal is 10.
	EXPECT_FLOAT_EQ(BFUtils2D::GetCenterExtentDiagonal(FVector(10, 10, 5), FVector(-3, 4, 100)), 10.0f);
	EXPECT_EQ(BFUtils2D::GetMidpoint(FVector2D(2, 4), FVector2D(4, 8)), FVector2D(3, 6));
}

TEST(PlaneGeometry, LineAndSignedAngles)
{
	struct FCase
	{
		FVector2D Direction;
		float LineAngle;
		float SignedAngle;
	};
	// The signed angle grows from +X towards -Y, opposite in sign to SignedAngleBetween measured
	// from +X. The line angle is the same angle folded into 0 up to but not including 180, so that
	// a direction and its opposite agree: -45 becomes 135, and 180 becomes 0.
	const FCase Cases[] = {
		{{0, 1}, 90.0f, -90.0f},
		{{0, -1}, 90.0f, 90.0f},
		{{1, 1}, 135.0f, -45.0f},
		{{1, 0}, 0.0f, 0.0f},
		{{-1, 0}, 0.0f, 180.0f},
		{{0, 0}, 0.0f, 0.0f},
		{{-1, -1}, 135.0f, 135.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_NEAR(BFUtils2D::GetLineAngle(Case.Direction), Case.LineAngle, 1e-4f) << Case.Direction.ToString();
		EXPECT_NEAR(BFUtils2D::GetSignedAngle(Case.Direction), Case.SignedAngle, 1e-4f) << Case.Direction.ToString();
	}
	// Just short of a half turn reads as 0.
	EXPECT_EQ(BFUtils2D::GetLineAngle(FVector2D(-1, -1e-7)), 0.0f);
}

TEST(PlaneGeometry, RotateAndScale)
{
	// A positive angle turns +X towards +Y.
	const FVector2D Turned = BFUtils2D::RotatePointAroundPivot(FVector2D(1, 0), FVector2D(0, 0), 90.0f);
	EXPECT_NEAR(Turned.X, 0.0, 1e-7);
	EXPECT_NEAR(Turned.Y, 1.0, 1e-7);
	// The offset from the pivot is (1, 0); half a turn makes it (-1, 0), which lands on (1, 2).
	const FVector2D AboutPivot = BFUtils2D::RotatePointAroundPivot(FVector2D(3, 2), FVector2D(2, 2), 180.0f);
	EXPECT_NEAR(AboutPivot.X, 1.0, 1e-6);
	EXPECT_NEAR(AboutPivot.Y, 2.0, 1e-6);

	const FVector2D Point(3, 4);
	EXPECT_EQ(BFUtils2D::ScalePointAboutOrigin(Point, FVector2D(1, 1), 1.0f, FVector2D(1, 0)), Point);
	// A zero axis leaves the point alone even with a scale of 3; it does not fall back to scaling
	// both ways.
	EXPECT_EQ(BFUtils2D::ScalePointAboutOrigin(Point, FVector2D(1, 1), 3.0f, FVector2D(0, 0)), Point);
	// Only the part of the offset along the axis is scaled, and the axis length has no effect: the
	// offset (2, 3) becomes (4, 3), which gives (5, 4).
	EXPECT_EQ(BFUtils2D::ScalePointAboutOrigin(Point, FVector2D(1, 1), 2.0f, FVector2D(5, 0)), FVector2D(5, 4));
	// Without an axis the whole offset is scaled: (2, 3) becomes (4, 6).
	EXPECT_EQ(BFUtils2D::ScalePointAboutOrigin(Point, FVector2D(1, 1), 2.0f), FVector2D(5, 7));
	EXPECT_EQ(BFUtils2D::ScalePointAboutOrigin(Point, FVector2D(1, 1), 1.0f), Point);
}

TEST(PlaneGeometry, QuatFromZAndXAxes)
{
	struct FCase
	{
		FVector Z;
		FVector X;
		FVector ExpectedX;
	};
	// Z is kept and X gives way: its part along Z is removed and the rest normalized, so (1, 0, 1)
	// against a vertical Z becomes (1, 0, 0). Neither input has to be a unit vector.
	for (const FCase& Case : {FCase{{0, 0, 2}, {3, 0, 0}, {1, 0, 0}}, FCase{{0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
			 FCase{{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}, FCase{{0, 1, 1}, {1, 0, 0}, {1, 0, 0}},
			 // X along Z is replaced by +Z, or by +X when Z is vertical.
			 FCase{{0, 1, 0}, {0, 5, 0}, {0, 0, 1}}, FCase{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}}})
	{
		const FQuat Rotation = BFUtils3D::MakeQuatFromZX(Case.Z, Case.X);
		EXPECT_NEAR(Rotation.SizeSquared(), 1.0, 1e-12);
		const FVector Z = Rotation.RotateVector(FVector(0, 0, 1));
		const FVector UnitZ = Case.Z.GetSafeNormal();
		EXPECT_NEAR((Z - UnitZ).Size(), 0.0, 1e-9) << Case.Z.ToString();
		const FVector X = Rotation.RotateVector(FVector(1, 0, 0));
		EXPECT_NEAR(X | UnitZ, 0.0, 1e-9);
		EXPECT_NEAR((X - Case.ExpectedX).Size(), 0.0, 1e-9) << Case.Z.ToString();
	}
	// With no direction to work from the result is the identity, compared here with no tolerance.
	EXPECT_TRUE(BFUtils3D::MakeQuatFromZX(FVector(0, 0, 0), FVector(0, 0, 0)).Equals(FQuat::Identity, 0.0));
}

TEST(PlaneGeometry, RayBoxHits)
{
	const FBox Box(FVector(0, 0, 0), FVector(10, 20, 30));
	struct FCase
	{
		const char* Name;
		FVector Origin;
		FVector Direction;
		bool bHit;
		FVector Hit;
	};
	// An origin inside the box is its own hit. In the case with two candidates the ray reaches x =
	// 0 at (0, -10, 10), outside the box's Y range, and then y = 0 at (5, 0, 10), which is on the
	// box. The parallel ray runs at z = 40, above the top at 30, and has no Z part to bring it
	// down.
	for (const FCase& Case : {
			 FCase{"origin inside", {5, 5, 5}, {1, 0, 0}, true, {5, 5, 5}},
			 FCase{"from below", {5, 5, -10}, {0, 0, 1}, true, {5, 5, 0}},
			 FCase{"slanted onto the near face", {-10, 10, 15}, {1, 0.5, 0}, true, {0, 15, 15}},
			 FCase{"two candidates, the later plane wins", {-5, -20, 10}, {1, 2, 0}, true, {5, 0, 10}},
			 FCase{"pointing away", {5, 5, -10}, {0, 0, -1}, false, {}},
			 FCase{"passing beside", {-10, 30, 15}, {1, 0, 0}, false, {}},
			 FCase{"parallel outside", {-10, 5, 40}, {1, 0, 0}, false, {}},
		 })
	{
		FVector Hit(-1, -1, -1);
		EXPECT_EQ(BFUtils3D::IntersectRayBox(Box, Case.Origin, Case.Direction, Hit), Case.bHit) << Case.Name;
		// On a miss the content of Hit is left unchecked, so callers should go by the return
		// value.
		if (Case.bHit)
		{
			EXPECT_NEAR((Hit - Case.Hit).Size(), 0.0, 1e-9) << Case.Name;
		}
	}
}

TEST(PlaneGeometry, RayPlaneHitsWithinTheirDistance)
{
	// The plane z = 0, with the origin 10.5 above it.
	const FPlane Ground(0, 0, 1, 0);
	const FVector Origin(1, 2, 10.5);
	FVector Hit;
	ASSERT_TRUE(BFUtils3D::IntersectRayPlane(Origin, FVector(0, 0, -1), Ground, Hit));
	EXPECT_EQ(Hit, FVector(1, 2, 0));
	EXPECT_TRUE(BFUtils3D::IntersectRayPlane(Origin, FVector(0, 0, -1), Ground, Hit, 11));
	Hit = FVector(7, 7, 7);
	EXPECT_FALSE(BFUtils3D::IntersectRayPlane(Origin, FVector(0, 0, -1), Ground, Hit, 10)) << "10.5 away";
	// A hit beyond the limit leaves the output as it was.
	EXPECT_EQ(Hit, FVector(7, 7, 7));
	// A limit of 0 is a real limit, not a way to switch it off.
	EXPECT_FALSE(BFUtils3D::IntersectRayPlane(Origin, FVector(0, 0, -1), Ground, Hit, 0));
	// Behind the origin counts, whatever the limit; parallel never hits.
	ASSERT_TRUE(BFUtils3D::IntersectRayPlane(Origin, FVector(0, 0, 1), Ground, Hit, 0));
	EXPECT_EQ(Hit, FVector(1, 2, 0));
	EXPECT_FALSE(BFUtils3D::IntersectRayPlane(Origin, FVector(1, 0, 0), Ground, Hit));
	// A plane whose normal is not unit: W is scaled by the normal's squared length.
	ASSERT_TRUE(BFUtils3D::IntersectRayPlane(FVector(0, 0, 0), FVector(0, 0, 1), FPlane(0, 0, 2, 3), Hit));
	// W counts as 3 * 4 = 12, and dividing by 2, the product of direction and normal, gives 6.
	EXPECT_NEAR(Hit.Z, 6.0, 1e-6);
}

TEST(PlaneGeometry, RotatePointsBetweenNormals)
{
	std::vector<FVector> Points = {{1, 2, 3}, {-4, 5, 6}};
	const std::vector<FVector> Original = Points;
	// Opposite normals count as parallel, so the points are not flipped.
	BFUtils3D::RotatePointsBetweenNormals(Points, FVector(0, 0, 1), FVector(0, 0, -1));
	EXPECT_EQ(Points, Original);
	// These normals are about 0.6 degrees apart, which is also treated as parallel. The comparison
	// is exact, so no small rotation may slip in.
	BFUtils3D::RotatePointsBetweenNormals(Points, FVector(0, 0, 2), FVector(0, 0.01, 1));
	EXPECT_EQ(Points, Original);
	BFUtils3D::RotatePointsBetweenNormals(Points, FVector(0, 0, 1), FVector(1, 0, 0));
	// A quarter turn about Y takes +Z to +X.
	EXPECT_NEAR(Points[0].X, 3.0, 1e-9);
	EXPECT_NEAR(Points[0].Y, 2.0, 1e-9);
	EXPECT_NEAR(Points[0].Z, -1.0, 1e-9);
}

TEST(PlaneGeometry, EdgeKeyHashAndZeroGuid)
{
	const FGuid A(1, 2, 3, 4);
	const FGuid B(5, 6, 7, 8);
	const FGuid C(9, 10, 11, 12);
	// The first two ids can be swapped; the third has its own place, and trading it with one of
	// them changes the hash.
	EXPECT_EQ(BFUtils2D::HashUndirectedEdgeKey(A, B, C), BFUtils2D::HashUndirectedEdgeKey(B, A, C));
	EXPECT_NE(BFUtils2D::HashUndirectedEdgeKey(A, B, C), BFUtils2D::HashUndirectedEdgeKey(A, C, B));
	// Pins the exact recipe: an order-free hash of the pair first, then the third id combined in.
	EXPECT_EQ(BFUtils2D::HashUndirectedEdgeKey(A, B, C), HashCombine(GetTypeHashUnorderedPair(GetTypeHash(A), GetTypeHash(B)), GetTypeHash(C)));
	EXPECT_EQ(BFUtils::GetZeroGuidHash(), GetTypeHash(FGuid()));
}

TEST(PlaneGeometry, PolygonArea)
{
	// 600 for the outline less 25 for the hole; the clockwise outline does not turn the result
	// negative.
	EXPECT_FLOAT_EQ(FBFPolygon2D({Reversed(Rectangle(0, 0, 30, 20)), Rectangle(5, 5, 10, 10)}).GetArea(), 575.0f);
	EXPECT_FLOAT_EQ(FBFPolygon2D().GetArea(), 0.0f);
}

TEST(PlaneGeometry, TransformConvexVolume)
{
	// The unit box |x|, |y|, |z| <= 1 moved by (10, 0, 0) and scaled by 2.
	const FConvexVolume Volume({FPlane(1, 0, 0, 1), FPlane(-1, 0, 0, 1), FPlane(0, 1, 0, 1), FPlane(0, -1, 0, 1), FPlane(0, 0, 1, 1),
		FPlane(0, 0, -1, 1)});
	const FTransform Transform(FQuat::Identity, FVector(10, 0, 0), FVector(2, 2, 2));
	const FConvexVolume Moved = BFUtils3D::TransformConvexVolume(Volume, Transform);
	ASSERT_EQ(Moved.Planes.size(), 6u);
	// Scaling comes before moving, so the box now spans 8 to 12 in X and -2 to 2 in Y and Z. The
	// old centre at the origin is outside.
	EXPECT_TRUE(Moved.IntersectPoint(FVector(11.9, 1.9, -1.9)));
	EXPECT_FALSE(Moved.IntersectPoint(FVector(12.1, 0, 0)));
	EXPECT_FALSE(Moved.IntersectPoint(FVector(0, 0, 0)));
	// The plane x <= 1 becomes x <= 1 * 2 + 10.
	EXPECT_NEAR(Moved.Planes[0].W, 12.0, 1e-12);
	// The permuted planes have to be filled for the moved volume too, not just Planes.
	EXPECT_FALSE(Moved.PermutedPlanes.empty());
}

} // namespace
} // namespace geometry_tests
