/*
 * Checks the arithmetic, normalisation, comparison, hashing and text of the vector types, and
 * their conversions to rotators, integer points and each other. Results that follow from a fixed
 * sequence of floating-point steps are compared exactly, so a mathematically equal rewrite of a
 * formula can fail here. Other tests use a tolerance and look at conventions: the direction of
 * positive rotation, what happens to short or zero vectors, and which edges of a rectangle belong
 * to it.
 */
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Math/Vector4.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <set>

#include <cmath>

TEST(MathVector, SafeNormalRules)
{
	// The 3D rule: squared length exactly 1 returns the vector as it is; below the tolerance
	// (9.99999993922529e-9, the float 1e-8) zero; otherwise V times 1/sqrt(|V|^2).
	struct FCase
	{
		const char* Name;
		FVector In;
		FVector Expected;
	};
	// The rule works on squared length: Tiny squares to 9.0e-9, just under the tolerance, and
	// AboveTolerance to 2.0e-8, just over it.
	const double Tiny = std::sqrt(9.0e-9);
	const double AboveTolerance = std::sqrt(2.0e-8);
	// The general row is written as 3 * (1.0 / 5.0) because multiplying by the reciprocal gives
	// 0.6000000000000001, while 3.0 / 5.0 gives 0.6. In the overflow row the squared length is
	// infinite, its reciprocal root is 0, and the result is a zero vector.
	const FCase Cases[] = {
		{"unit axis", {0, 0, 1}, {0, 0, 1}},
		{"exactly unit, not re-divided", {0.6, 0.8, 0}, {0.6, 0.8, 0}},
		{"general", {3, 0, 4}, {3 * (1.0 / 5.0), 0, 4 * (1.0 / 5.0)}},
		{"below tolerance", {Tiny, 0, 0}, {0, 0, 0}},
		{"zero", {0, 0, 0}, {0, 0, 0}},
		{"squared length overflows", {1e200, 0, 0}, {0, 0, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.In.GetSafeNormal(), Case.Expected);
	}
	EXPECT_NEAR(FVector(AboveTolerance, 0, 0).GetSafeNormal().X, 1.0, 1e-15);
	// The last argument replaces the zero vector as the result for an input that is too short.
	EXPECT_EQ(FVector(Tiny, 0, 0).GetSafeNormal(UE_SMALL_NUMBER, FVector(9, 9, 9)), FVector(9, 9, 9));

	// The 2D variant of the 3D type drops Z.
	EXPECT_EQ(FVector(3, 4, 7).GetSafeNormal2D(), FVector(0.6000000000000001, 0.8, 0));
	EXPECT_EQ(FVector(0.6, 0.8, 7).GetSafeNormal2D(), FVector(0.6, 0.8, 0));
	// Z takes no part in the length, so a large Z does not save a vector that is short in the
	// plane.
	EXPECT_EQ(FVector(Tiny, 0, 5).GetSafeNormal2D(), FVector(0, 0, 0));

	// The 2D type normalises only above the tolerance and has no exact-1 shortcut.
	EXPECT_EQ(FVector2D(3, 4).GetSafeNormal(), FVector2D(3 * (1.0 / 5.0), 4 * (1.0 / 5.0)));
	EXPECT_NEAR(FVector2D(AboveTolerance, 0).GetSafeNormal().X, 1.0, 1e-15);
	EXPECT_EQ(FVector2D(0.6, 0.8).GetSafeNormal(), FVector2D(0.6, 0.8) * (1.0 / std::sqrt(0.6 * 0.6 + 0.8 * 0.8)));
	EXPECT_EQ(FVector2D(Tiny, 0).GetSafeNormal(), FVector2D(0, 0));
	// Each half squares to 2.25e-9, so the sum of 4.5e-9 is below the tolerance. The 2D Normalize
	// then clears the vector, while the 3D one further down leaves it untouched and returns false.
	FVector2D Short(Tiny * 0.5, Tiny * 0.5);
	Short.Normalize();
	EXPECT_EQ(Short, FVector2D(0, 0));

	// Normalize leaves a short vector unchanged and reports it.
	FVector Kept(Tiny, 0, 0);
	EXPECT_FALSE(Kept.Normalize());
	EXPECT_EQ(Kept, FVector(Tiny, 0, 0));
	FVector Scaled(0, 0, -2);
	EXPECT_TRUE(Scaled.Normalize());
	EXPECT_EQ(Scaled, FVector(0, 0, -1));
}

TEST(MathVector, ProductsAndSizes)
{
	// Cross product by the component formula: X cross Z is -Y.
	EXPECT_EQ(FVector(1, 0, 0) ^ FVector(0, 0, 1), FVector(0, -1, 0));
	EXPECT_EQ(FVector::CrossProduct(FVector(1, 0, 0), FVector(0, 1, 0)), FVector(0, 0, 1));
	// The bar operator is the dot product: 4 - 10 + 18 = 12. In 2D the caret gives a scalar, the Z
	// of the 3D cross product.
	EXPECT_EQ(FVector(1, 2, 3) | FVector(4, -5, 6), 12.0);
	EXPECT_EQ(FVector::DotProduct(FVector(1, 2, 3), FVector(1, 2, 3)), 14.0);
	EXPECT_EQ(FVector2D(1, 0) ^ FVector2D(0, 1), 1.0);
	EXPECT_EQ(FVector2D::CrossProduct(FVector2D(2, 3), FVector2D(5, 7)), 2.0 * 7.0 - 3.0 * 5.0);

	const FVector A(1, 2, 2);
	EXPECT_EQ(A.Size(), 3.0);
	EXPECT_EQ(A.SizeSquared(), 9.0);
	EXPECT_EQ(FVector(3, 4, 12).Size2D(), 5.0);
	EXPECT_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 13)), 13.0);
	EXPECT_EQ(FVector::DistSquared(FVector(1, 1, 1), FVector(4, 5, 1)), 25.0);
	EXPECT_EQ(FVector::Dist2D(FVector(1, 1, 100), FVector(4, 5, -7)), 5.0);
	EXPECT_EQ(FVector2D::Distance(FVector2D(1, 1), FVector2D(4, 5)), 5.0);
	// The sum of absolute products is 1 * 2 + 1 * 3 + 0 * 4 = 5, the reach of a box with these
	// half sizes along the given direction.
	EXPECT_EQ(FVector::BoxPushOut(FVector(1, -1, 0), FVector(2, 3, 4)), 5.0);
	EXPECT_EQ(FVector(2, -3, 4).GetAbsMax(), 4.0);
	EXPECT_EQ(FVector(2, -3, 4).GetMin(), -3.0);
	// Zero counts as positive here, unlike FMath::Sign, which returns 0 for it.
	EXPECT_EQ(FVector(-2, 0, 4).GetSignVector(), FVector(-1, 1, 1));
	// The reciprocal of a zero component is UE_BIG_NUMBER and not infinity.
	EXPECT_EQ(FVector(2, 0, 4).Reciprocal(), FVector(0.5, UE_BIG_NUMBER, 0.25));
	EXPECT_EQ(FVector(1, 2, 3) * FVector(2, 2, 2), FVector(2, 4, 6));
	EXPECT_EQ(2.0 * FVector(1, 2, 3), FVector(2, 4, 6));
	EXPECT_EQ(FVector(2, 4, 6) / 2, FVector(1, 2, 3));
	// The target need not be unit length: (6 / 4) * (2, 0, 0) = (3, 0, 0).
	EXPECT_EQ(FVector(3, 4, 0).ProjectOnTo(FVector(2, 0, 0)), FVector(3, 0, 0));
	// The arguments are the point, a point on the plane and the normal. The height above the plane
	// is 9 - 2 = 7, and removing it leaves z = 2.
	EXPECT_EQ(FVector::PointPlaneProject(FVector(3, 4, 9), FVector(0, 0, 2), FVector(0, 0, 1)), FVector(3, 4, 2));
	EXPECT_EQ(FVector(1, 1, 0).MirrorByVector(FVector(1, 0, 0)), FVector(-1, 1, 0));
	EXPECT_TRUE(VectorNear(FVector(10, 0, 0).GetClampedToMaxSize(4), FVector(4, 0, 0), 1e-12));
	EXPECT_TRUE(VectorNear(FVector(1, 0, 0).GetClampedToSize(2, 3), FVector(2, 0, 0), 1e-12));
}

TEST(MathVector, EqualityAndTolerances)
{
	// The default tolerance is the float 1e-4 (9.999999747378752e-5), inclusive.
	EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00009, 2, 3)));
	// A difference equal to the tolerance passes. The double 0.0001 on the next line is slightly
	// larger than the float constant and so fails; starting from 0 keeps the subtraction free of
	// rounding.
	EXPECT_TRUE(FVector(0, 2, 3).Equals(FVector(static_cast<double>(UE_KINDA_SMALL_NUMBER), 2, 3)));
	EXPECT_FALSE(FVector(0, 2, 3).Equals(FVector(0.0001, 2, 3)));
	EXPECT_FALSE(FVector(1, 2, 3).Equals(FVector(1.00011, 2, 3)));
	EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.5, 2, 3), 0.5));
	EXPECT_TRUE(FVector(0.00009, -0.00009, 0).IsNearlyZero());
	EXPECT_FALSE(FVector(0.00011, 0, 0).IsNearlyZero());
	EXPECT_TRUE(FVector(0.6, 0.8, 0).IsNormalized());
	// The squared length is 1.0025, within 0.01 of 1.
	EXPECT_TRUE(FVector(0.6, 0.8, 0.05).IsUnit(0.01));
	EXPECT_TRUE(FVector(-0.0, 0.0, 0.0) == FVector::ZeroVector);
	// Parallel ignores the sign of the dot product, so opposite directions pass. Coincident also
	// needs the same sense and rejects them.
	EXPECT_TRUE(FVector::Parallel(FVector(1, 0, 0), FVector(-1, 0.001, 0).GetSafeNormal()));
	EXPECT_FALSE(FVector::Coincident(FVector(1, 0, 0), FVector(-1, 0, 0)));
	EXPECT_TRUE(FVector::Orthogonal(FVector(1, 0, 0), FVector(0.01, 1, 0).GetSafeNormal()));
	EXPECT_TRUE(FVector2D(1, 2).Equals(FVector2D(1.00009, 1.99991)));
	// Both components must compare.
	EXPECT_TRUE(FVector2D(1, 1) < FVector2D(2, 2));
	// The ordering is per component, so neither of these two vectors is less than the other. It is
	// not a strict weak ordering and cannot serve as a sort or map key.
	EXPECT_FALSE(FVector2D(1, 3) < FVector2D(2, 2));
}

TEST(MathVector, HashesFollowEquality)
{
	// The two zeros compare equal but have different bit patterns, so hashing the raw bits would
	// break lookups of equal keys.
	EXPECT_EQ(GetTypeHash(FVector(0.0, -0.0, 1.0)), GetTypeHash(FVector(-0.0, 0.0, 1.0)));
	EXPECT_EQ(GetTypeHash(FVector2D(-0.0, 2.0)), GetTypeHash(FVector2D(0.0, 2.0)));
	EXPECT_NE(GetTypeHash(FVector(1, 2, 3)), GetTypeHash(FVector(3, 2, 1)));
	EXPECT_NE(GetTypeHash(FVector2D(1, 2)), GetTypeHash(FVector2D(2, 1)));
	EXPECT_NE(GetTypeHash(FIntPoint(3, 4)), GetTypeHash(FIntPoint(4, 3)));
	// Grid points serve as map keys: the small ones around the origin must not collide.
	std::set<uint32> Hashes;
	for (int32 X = -3; X <= 3; ++X)
	{
		for (int32 Y = -3; Y <= 3; ++Y)
		{
			// Inserting a hash that is already in the set returns false in second, so any
			// collision among the 49 points fails and names the point.
			EXPECT_TRUE(Hashes.insert(GetTypeHash(FIntPoint(X, Y))).second) << X << ", " << Y;
		}
	}
}

TEST(MathVector, RotationsInThePlane)
{
	// Counter-clockwise from +X towards +Y, with double sine and cosine.
	const FVector2D Turned = FVector2D(1, 0).GetRotated(90.0);
	// The residue of the double cosine is expected unchanged; snapping it to 0 or computing in
	// float would both fail.
	EXPECT_EQ(Turned.X, 6.123233995736766e-17);
	EXPECT_EQ(Turned.Y, 1.0);
	EXPECT_TRUE(FVector2D(1, 0).GetRotated(135.0).Equals(FVector2D(-0.7071067811865476, 0.7071067811865476), 1e-15));
	EXPECT_TRUE(FVector2D(0, 1).GetRotated(-90.0).Equals(FVector2D(1, 0), 1e-15));
	// The float type turns with float sine and cosine.
	const FVector2f TurnedF = FVector2f(1, 0).GetRotated(90.0f);
	EXPECT_EQ(TurnedF.X, std::cos(FMath::DegreesToRadians(90.0f)));

	// About +Z a positive angle turns +X towards +Y.
	EXPECT_TRUE(VectorNear(FVector(1, 0, 0).RotateAngleAxis(90.0, FVector(0, 0, 1)), FVector(0, 1, 0), 1e-15));
	EXPECT_TRUE(VectorNear(FVector(0, 1, 0).RotateAngleAxis(90.0, FVector(1, 0, 0)), FVector(0, 0, 1), 1e-15));
	// A turn of 120 degrees about the diagonal moves X to Y, Y to Z and Z to X, so (1, 2, 3)
	// becomes (3, 1, 2).
	EXPECT_TRUE(VectorNear(FVector(1, 2, 3).RotateAngleAxis(120.0, FVector(1, 1, 1).GetSafeNormal()), FVector(3, 1, 2), 1e-12));
	EXPECT_NEAR(FVector(0, -5, 1).HeadingAngle(), -UE_DOUBLE_HALF_PI, 1e-15);
	// Z is left out: the dot product is 3 and the planar lengths are sqrt(2) and 3, which gives
	// sqrt(0.5).
	EXPECT_NEAR(FVector(1, 1, 0).CosineAngle2D(FVector(0, 3, 9)), std::sqrt(0.5), 1e-15);
}

TEST(MathVector, DirectionToRotator)
{
	struct FCase
	{
		FVector Direction;
		FRotator Expected;
	};
	// Yaw is the angle of X and Y, and pitch the angle of Z above their length. For (1, 1,
	// sqrt(2)) the planar length is also sqrt(2), so the pitch is 45. Straight up leaves yaw at 0,
	// and a zero vector gives a zero rotator.
	const FCase Cases[] = {
		{{1, 0, 0}, {0, 0, 0}},
		{{0, 1, 0}, {0, 90, 0}},
		{{0, -1, 0}, {0, -90, 0}},
		{{-1, 0, 0}, {0, 180, 0}},
		{{0, 0, 1}, {90, 0, 0}},
		{{1, 1, std::sqrt(2.0)}, {45, 45, 0}},
		{{-0.5, -0.5, -std::sqrt(0.5)}, {-45, -135, 0}},
		{{0, 0, 0}, {0, 0, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Exact(Case.Direction));
		const FRotator Rotation = Case.Direction.Rotation();
		EXPECT_TRUE(RotatorNear(Rotation, Case.Expected, 1e-12));
		// A direction says nothing about the turn around itself, so roll is set to exactly 0.
		EXPECT_EQ(Rotation.Roll, 0.0);
		// The rotator's forward vector points along the direction again.
		if (!Case.Direction.IsZero())
		{
			// Some inputs are not unit length, such as (1, 1, sqrt(2)) with length 2, and Vector()
			// returns a unit vector, so the direction is normalised first.
			EXPECT_TRUE(VectorNear(Rotation.Vector(), Case.Direction.GetSafeNormal(), 1e-12));
			EXPECT_TRUE(VectorNear(Case.Direction.ToOrientationQuat().GetForwardVector(), Case.Direction.GetSafeNormal(), 1e-12));
		}
	}
	EXPECT_TRUE(RotatorNear(FVector3f(0, 1, 0).Rotation(), FRotator(0, 90, 0), 1e-12));
}

TEST(MathVector, ConversionsAndText)
{
	const FVector3f Single(FVector(0.1, 0.2, 0.3));
	EXPECT_EQ(Single.X, 0.1f);
	// Widening back to double keeps the float's rounding, so the result is not the original 0.1.
	EXPECT_EQ(FVector(Single).X, static_cast<double>(0.1f));
	EXPECT_EQ(FVector2D(FVector(1, 2, 3)), FVector2D(1, 2));
	EXPECT_EQ(FVector(FVector2D(1, 2), 3), FVector(1, 2, 3));
	EXPECT_EQ(FVector(FVector4(1, 2, 3, 4)), FVector(1, 2, 3));
	// W defaults to 1, both for an empty FVector4 and for one built from a 3D vector.
	EXPECT_EQ(FVector4().W, 1.0);
	EXPECT_EQ(FVector4(FVector(1, 2, 3)).W, 1.0);
	EXPECT_EQ(FVector2D(FIntPoint(3, -4)), FVector2D(3, -4));
	// Halves round up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
	EXPECT_EQ(FVector2D(2.5, -2.5).IntPoint(), FIntPoint(3, -2));
	EXPECT_EQ(FVector4::Dot3(FVector4(1, 2, 3, 4), FVector4(1, 1, 1, 100)), 6.0);
	EXPECT_EQ(FVector4::Dot4(FVector4(1, 2, 3, 4), FVector4(1, 1, 1, 1)), 10.0);

	EXPECT_EQ(FVector(1, -2.5, 1000.12345).ToString(), "X=1.000 Y=-2.500 Z=1000.123");
	EXPECT_EQ(FVector2D(0.5, 2).ToString(), "X=0.500 Y=2.000");
	EXPECT_EQ(FVector4(1, 2, 3, 4).ToString(), "X=1.000 Y=2.000 Z=3.000 W=4.000");
	EXPECT_EQ(FVector::UpVector, FVector(0, 0, 1));
	EXPECT_EQ(FVector::RightVector, FVector(0, 1, 0));
	EXPECT_EQ(FVector::ForwardVector, FVector(1, 0, 0));
}

TEST(MathVector, IntPointAndIntRect)
{
	EXPECT_EQ(FIntPoint(1, 2) + FIntPoint(3, 4), FIntPoint(4, 6));
	EXPECT_EQ(FIntPoint(6, 8) / 2, FIntPoint(3, 4));
	EXPECT_EQ(FIntPoint(3, 4).Size(), 5);
	EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(-1, -1));
	EXPECT_EQ(FIntPoint(3, 4).ToString(), "X=3 Y=4");
	// For positive values this is (7 + 3) / 4 = 2 and (8 + 3) / 4 = 2, so an exact multiple is not
	// pushed up.
	EXPECT_EQ(FIntPoint::DivideAndRoundUp(FIntPoint(7, 8), 4), FIntPoint(2, 2));

	const FIntRect Rect(10, 20, 110, 70);
	EXPECT_EQ(Rect.Width(), 100);
	EXPECT_EQ(Rect.Height(), 50);
	EXPECT_EQ(Rect.Area(), 5000);
	EXPECT_EQ(Rect.GetCenter(), FIntPoint(60, 45));
	// The minimum edge belongs to the rectangle and the maximum edge does not, so neighbouring
	// rectangles never share a point. For the same reason, rectangles that just touch at x = 110
	// do not intersect.
	EXPECT_TRUE(Rect.Contains(FIntPoint(10, 20)));
	EXPECT_FALSE(Rect.Contains(FIntPoint(110, 20)));
	EXPECT_TRUE(Rect.Intersect(FIntRect(100, 60, 200, 200)));
	EXPECT_FALSE(Rect.Intersect(FIntRect(110, 20, 200, 200)));

	FIntRect Clipped(-10, 5, 500, 600);
	Clipped.Clip(FIntRect(0, 0, 320, 240));
	EXPECT_EQ(Clipped, FIntRect(0, 5, 320, 240));
	FIntRect Disjoint(400, 300, 500, 400);
	Disjoint.Clip(FIntRect(0, 0, 320, 240));
	// Clipping against a rectangle with no overlap must collapse to an empty one; a bare min and
	// max would leave Min beyond Max and a negative width.
	EXPECT_EQ(Disjoint.Min, Disjoint.Max);
	EXPECT_EQ(Rect.ToString(), "Min=(X=10 Y=20) Max=(X=110 Y=70)");
}
