/*
 * Fixes the numeric behaviour of the scalar math helpers and of the geometric queries built on
 * points, segments and planes. Most tests run a table of inputs through one or more functions,
 * with rows placed at ties, signed zeros, range ends and degenerate shapes, where plausible
 * implementations disagree. Float and double overloads are checked separately where precision
 * changes the answer. Queries that report success through a bool also have their output argument
 * checked on some failures, and the functions differ in what they leave there.
 */
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Easing.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

TEST(MathUtility, FloatConstantsHaveTheirSinglePrecisionValues)
{
	// The values the application compares against in double precision.
	EXPECT_EQ(static_cast<double>(UE_SMALL_NUMBER), 9.99999993922529e-9);
	EXPECT_EQ(static_cast<double>(UE_KINDA_SMALL_NUMBER), 9.999999747378752e-05);
	EXPECT_EQ(static_cast<double>(UE_THRESH_NORMALS_ARE_PARALLEL), 0.999845027923584);
	// The argument type selects the precision: the float overload gives 57.2957763671875, while
	// the double one further down gives 57.29577951308232.
	EXPECT_EQ(static_cast<double>(FMath::RadiansToDegrees(1.0f)), 57.2957763671875);
	EXPECT_EQ(FMath::DegreesToRadians(1.0f), 0.017453292f);
	EXPECT_EQ(FMath::RadiansToDegrees(1.0), 57.29577951308232);
	EXPECT_EQ(FMath::DegreesToRadians(1.0), 0.017453292519943295);
	// Pi/2 has no exact double, so the cosine of 90 degrees is a tiny residue and not 0.
	EXPECT_EQ(std::cos(FMath::DegreesToRadians(90.0)), 6.123233995736766e-17);
}

TEST(MathUtility, RoundingTable)
{
	struct FCase
	{
		double Value;
		int64 Round;
		int64 Floor;
		int64 Ceil;
		int64 Trunc;
		double HalfToEven;
		double HalfFromZero;
		double HalfToZero;
	};
	// The last three columns name where an exact half goes. Rows with 2.6 and -2.6 are no ties and
	// give the same answer in all three.
	const FCase Cases[] = {
		{2.5, 3, 2, 3, 2, 2.0, 3.0, 2.0},
		{2.6, 3, 2, 3, 2, 3.0, 3.0, 3.0},
		{3.5, 4, 3, 4, 3, 4.0, 4.0, 3.0},
		{-2.5, -2, -3, -2, -2, -2.0, -3.0, -2.0},
		{-2.6, -3, -3, -2, -2, -3.0, -3.0, -3.0},
		{0.49999999999999994, 1, 0, 1, 0, 0.0, 0.0, 0.0},
		{-0.5, 0, -1, 0, 0, -0.0, -1.0, -0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Value);
		// RoundToInt behaves as floor(x + 0.5), so -2.5 goes up to -2. For 0.49999999999999994 the
		// addition itself rounds to 1.0 and the result is 1, while the half-rounding functions
		// below still return 0.
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
		// EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a zero result is not tested by
		// these three lines.
		EXPECT_EQ(FMath::RoundHalfToEven(Case.Value), Case.HalfToEven);
		EXPECT_EQ(FMath::RoundHalfFromZero(Case.Value), Case.HalfFromZero);
		EXPECT_EQ(FMath::RoundHalfToZero(Case.Value), Case.HalfToZero);
	}
	// Priority 2.6 rounds to 3; the float form adds 0.5 in float.
	EXPECT_EQ(FMath::RoundToInt(2.6f), 3);
	// Adding 0.5 gives -1.0, whose floor is -1; rounding away from zero would give -2.
	EXPECT_EQ(FMath::RoundToInt(-1.5f), -1);
}

TEST(MathUtility, IntegerConversionsSaturate)
{
	const double Huge = 1e300;
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Converting an out-of-range double to an integer is undefined in C++, so the range has to be
	// tested before the cast. Too large gives the maximum, too small the minimum, and NaN gives 0.
	EXPECT_EQ(FMath::TruncToInt32(Huge), std::numeric_limits<int32>::max());
	EXPECT_EQ(FMath::TruncToInt32(-Huge), std::numeric_limits<int32>::min());
	EXPECT_EQ(FMath::TruncToInt32(NaN), 0);
	// Dropping the fraction already lands on the limit here, so saturation and plain truncation
	// agree.
	EXPECT_EQ(FMath::TruncToInt32(2147483647.9), std::numeric_limits<int32>::max());
	EXPECT_EQ(FMath::TruncToInt32(-2147483648.9), std::numeric_limits<int32>::min());
	EXPECT_EQ(FMath::FloorToInt64(-Huge), std::numeric_limits<int64>::min());
	EXPECT_EQ(FMath::RoundToInt32(3.0e9f), std::numeric_limits<int32>::max());
	EXPECT_EQ(FMath::TruncToInt32(-7.9), -7);
}

TEST(MathUtility, FracFmodAndSign)
{
	// Frac subtracts the floor: -1.25 - (-2) = 0.75, which is never negative. Fractional subtracts
	// the truncated value: -1.25 - (-1) = -0.25.
	EXPECT_DOUBLE_EQ(FMath::Frac(-1.25), 0.75);
	EXPECT_DOUBLE_EQ(FMath::Fractional(-1.25), -0.25);
	// The remainder takes the sign of the dividend: -370 + 360 = -10.
	EXPECT_DOUBLE_EQ(FMath::Fmod(-370.0, 360.0), -10.0);
	// A zero divisor yields 0, where std::fmod would return NaN.
	EXPECT_EQ(FMath::Fmod(5.0f, 0.0f), 0.0f);
	EXPECT_EQ(FMath::Sign(-3.0), -1.0);
	EXPECT_EQ(FMath::Sign(0.0), 0.0);
	EXPECT_EQ(FMath::Max3(1, 5, 3), 5);
	EXPECT_EQ(FMath::Min3(4, 2, 3), 2);
	EXPECT_EQ(FMath::Square(-3.0), 9.0);
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(-1.0, 0.0, 1.0), 0.0);
	EXPECT_DOUBLE_EQ(FMath::Lerp(10.0, 20.0, 0.25), 12.5);
}

TEST(MathUtility, NearlyEqualUsesInclusiveDefaultTolerances)
{
	// Rounded to a double, 1.0 + 1e-8 differs from 1 by exactly 9.99999993922529e-9, the value of
	// UE_SMALL_NUMBER. A strict comparison against that tolerance would fail this line.
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-8));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.0 + 2e-8));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-8f));
	EXPECT_FALSE(FMath::IsNearlyZero(2e-8f));
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0001, 1e-3));
}

TEST(MathUtility, Atan2ReturnsZeroForOriginAndTreatsSignedZeroAsPositive)
{
	struct FCase
	{
		double Y;
		double X;
		double Expected;
	};
	// std::atan2 returns -pi for (-0.0, -1.0) and for (-0.0, -0.0). The expected values here are
	// pi and 0, so a negative zero has to be handled as a positive one.
	const FCase Cases[] = {
		{0.0, 0.0, 0.0},
		{-0.0, -0.0, 0.0},
		{0.0, -1.0, UE_DOUBLE_PI},
		{-0.0, -1.0, UE_DOUBLE_PI},
		{-0.0, 1.0, 0.0},
		{1.0, -0.0, UE_DOUBLE_HALF_PI},
		{-1.0, 0.0, -UE_DOUBLE_HALF_PI},
		{1.0, 1.0, UE_DOUBLE_PI / 4.0},
		{-1.0, -1.0, -3.0 * UE_DOUBLE_PI / 4.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Y << ", " << Case.X);
		EXPECT_DOUBLE_EQ(FMath::Atan2(Case.Y, Case.X), Case.Expected);
		EXPECT_FLOAT_EQ(FMath::Atan2(static_cast<float>(Case.Y), static_cast<float>(Case.X)), static_cast<float>(Case.Expected));
	}
	// Away from the zero cases the float form is the rounded double result.
	std::mt19937 Random(7);
	// The fixed seed above keeps the generator's sequence the same from run to run, so a failure
	// can be repeated.
	std::uniform_real_distribution<float> Coordinate(-1000.0f, 1000.0f);
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const float Y = Coordinate(Random);
		const float X = Coordinate(Random);
		// Equality is exact: the float overload must match a double computation rounded once,
		// which a float atan2 need not do.
		EXPECT_EQ(FMath::Atan2(Y, X), static_cast<float>(std::atan2(static_cast<double>(Y), static_cast<double>(X))));
	}
}

TEST(MathUtility, AngleUnwindingAndDeltas)
{
	struct FCase
	{
		double In;
		double Unwound;
	};
	// Both 180 and -180 come back unchanged, so the result range includes both ends. The last row
	// is 100000 full turns plus 5 degrees, an input for which removing one turn at a time would be
	// slow.
	const FCase Cases[] = {{190.0, -170.0}, {-190.0, 170.0}, {180.0, 180.0}, {-180.0, -180.0}, {720.0, 0.0}, {-725.0, -5.0}, {36000005.0, 5.0}};
	for (const FCase& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FMath::UnwindDegrees(Case.In), Case.Unwound) << Case.In;
	}
	EXPECT_NEAR(FMath::UnwindRadians(3.0 * UE_DOUBLE_PI / 2.0), -UE_DOUBLE_PI / 2.0, 1e-12);
	// The raw difference is -170 - 170 = -340, and unwinding it gives the short way round, +20.
	EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(170.0, -170.0), 20.0);
	EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(-170.0, 170.0), -20.0);
	EXPECT_DOUBLE_EQ(FMath::FindDeltaAngleDegrees(10.0, 30.0), 20.0);
	// The difference of -6 radians lies below -pi, so a full turn is added, leaving about 0.283.
	EXPECT_NEAR(FMath::FindDeltaAngleRadians(3.0, -3.0), 2.0 * UE_DOUBLE_PI - 6.0, 1e-12);
}

TEST(MathUtility, GridSnapRoundsHalvesUpAndIgnoresAZeroGrid)
{
	EXPECT_DOUBLE_EQ(FMath::GridSnap(149.0, 100.0), 100.0);
	EXPECT_DOUBLE_EQ(FMath::GridSnap(150.0, 100.0), 200.0);
	// Half a cell is added before taking the floor: (-150 + 50) / 100 = -1 gives -100. For -151
	// the quotient is -1.01, whose floor of -2 gives -200.
	EXPECT_DOUBLE_EQ(FMath::GridSnap(-150.0, 100.0), -100.0);
	EXPECT_DOUBLE_EQ(FMath::GridSnap(-151.0, 100.0), -200.0);
	// A zero grid returns the value as it is; dividing by it would not give a usable number.
	EXPECT_DOUBLE_EQ(FMath::GridSnap(12.3, 0.0), 12.3);
	EXPECT_DOUBLE_EQ(FMath::GridSnap(5.0, 2.54), 5.08);
}

TEST(MathUtility, EasingCurves)
{
	struct FCase
	{
		EEasingFunc Func;
		double Alpha;
		double Expected;
	};
	// At alpha 0.5 the circular curves need sqrt(1 - 0.5^2), which is sqrt(0.75).
	const double S = std::sqrt(0.75);
	// EaseInOut runs EaseIn at half size and then mirrors it: at 0.25 it is 0.5 * 0.5^2 = 0.125,
	// and at 0.75 it is 1 - 0.125. ExpoIn at 0 must be exactly 0, although 2^-10 is what the power
	// formula gives there. CircularIn at 1.5 expects 1, since the root of 1 - 1.5^2 would be NaN.
	const FCase Cases[] = {
		{EEasingFunc::Linear, 0.3, 0.3},
		{EEasingFunc::Step, 0.4, 0.0},
		{EEasingFunc::Step, 0.6, 1.0},
		{EEasingFunc::Step, 1.0, 1.0},
		{EEasingFunc::SinusoidalIn, 0.5, 1.0 - std::cos(UE_DOUBLE_PI / 4.0)},
		{EEasingFunc::SinusoidalOut, 0.5, std::sin(UE_DOUBLE_PI / 4.0)},
		{EEasingFunc::SinusoidalInOut, 0.5, 0.5},
		{EEasingFunc::EaseIn, 0.5, 0.25},
		{EEasingFunc::EaseOut, 0.5, 0.75},
		{EEasingFunc::EaseInOut, 0.25, 0.125},
		{EEasingFunc::EaseInOut, 0.75, 0.875},
		{EEasingFunc::ExpoIn, 0.0, 0.0},
		{EEasingFunc::ExpoIn, 0.5, std::pow(2.0, -5.0)},
		{EEasingFunc::ExpoOut, 1.0, 1.0},
		{EEasingFunc::ExpoOut, 0.5, 1.0 - std::pow(2.0, -5.0)},
		{EEasingFunc::CircularIn, 0.5, 1.0 - S},
		{EEasingFunc::CircularOut, 0.5, S},
		{EEasingFunc::CircularInOut, 0.25, (1.0 - S) * 0.5},
		{EEasingFunc::CircularIn, 1.5, 1.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << static_cast<int>(Case.Func) << " at " << Case.Alpha);
		// The exponent 2.0 makes EaseIn a square, which is where 0.5 giving 0.25 comes from.
		EXPECT_NEAR(FEasing::EaseAlpha(Case.Alpha, Case.Func, 2.0, 2), Case.Expected, 1e-12);
	}
	// A blink fading from 1 to 0 with the circular-in curve (value 11).
	EXPECT_NEAR(FEasing::Ease(1.0, 0.0, 0.5, static_cast<EEasingFunc>(11)), S, 1e-12);
}

TEST(MathUtility, ClosestPointOnSegmentClampsAndHandlesZeroLength)
{
	struct FCase
	{
		FVector Point;
		FVector Start;
		FVector End;
		FVector Expected;
	};
	// The rows cover a hit inside the segment, a clamp at each end, a segment of zero length, and
	// a slanted one. In the slanted row the parameter is 100 / 200 = 0.5, giving (0, 5, 5).
	const FCase Cases[] = {
		{{5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {5, 0, 0}},
		{{-5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
		{{15, -5, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}},
		{{3, 4, 5}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
		{{0, 0, 10}, {0, 0, 0}, {0, 10, 10}, {0, 5, 5}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(VectorNear(FMath::ClosestPointOnSegment(Case.Point, Case.Start, Case.End), Case.Expected, 1e-12));
		// This function takes the segment first and the point last, the reverse of
		// ClosestPointOnSegment. It is expected to clamp in the same way.
		EXPECT_TRUE(VectorNear(FMath::ClosestPointOnLine(Case.Start, Case.End, Case.Point), Case.Expected, 1e-12));
		const FVector2D Closest2D = FMath::ClosestPointOnSegment2D(FVector2D(Case.Point), FVector2D(Case.Start), FVector2D(Case.End));
		// The inputs are flattened before the search, because flattening the 3D answer would be
		// wrong. In the slanted row the 3D result is (0, 5, 5), yet in the plane the closest point
		// is the origin.
		const FVector Expected2D = FMath::ClosestPointOnSegment(FVector(Case.Point.X, Case.Point.Y, 0), FVector(Case.Start.X, Case.Start.Y, 0), FVector(Case.End.X, Case.End.Y, 0));
		EXPECT_TRUE(VectorNear(FVector(Closest2D, 0.0), Expected2D, 1e-12));
	}
	EXPECT_DOUBLE_EQ(FMath::PointDistToSegment(FVector(5, 5, 0), FVector(0, 0, 0), FVector(10, 0, 0)), 5.0);
	// The closest point clamps to (10, 0, 0), leaving offsets of 3 and 4, so 9 + 16 = 25.
	EXPECT_DOUBLE_EQ(FMath::PointDistToSegmentSquared(FVector(13, 4, 0), FVector(0, 0, 0), FVector(10, 0, 0)), 25.0);
	// The direction (2, 0, 0) is not unit length, and the distance must still be sqrt(3^2 + 4^2) =
	// 5.
	EXPECT_DOUBLE_EQ(FMath::PointDistToLine(FVector(50, 3, 4), FVector(2, 0, 0), FVector(0, 0, 0)), 5.0);
	// An infinite line does not clamp, so the answer may lie behind the given origin.
	EXPECT_TRUE(VectorNear(FMath::ClosestPointOnInfiniteLine(FVector(0, 0, 0), FVector(1, 0, 0), FVector(-4, 2, 0)), FVector(-4, 0, 0), 1e-12));
}

TEST(MathUtility, RayPlaneIntersectionUsesTheUnscaledPlaneOffset)
{
	// For a normal that is not unit length the plane is N.P = W |N|^2, the plane through N * W:
	// N = (0, 0, 2) with W = 3 is the plane z = 6.
	EXPECT_TRUE(VectorNear(FMath::RayPlaneIntersection(FVector(1, 2, 10), FVector(0, 0, -1), FPlane(0, 0, 2, 3)), FVector(1, 2, 6), 1e-12));
	// A hit behind the origin is returned with a negative parameter.
	EXPECT_DOUBLE_EQ(FMath::RayPlaneIntersectionParam(FVector(0, 0, 10), FVector(0, 0, 1), FPlane(0, 0, 1, 3)), -7.0);
	// The ray direction is not normalised: ten steps of (1, 1, 0) reach the plane x = 10 at (10,
	// 10, 0).
	EXPECT_TRUE(VectorNear(FMath::RayPlaneIntersection(FVector(0, 0, 0), FVector(1, 1, 0), FPlane(FVector(10, 0, 0), FVector(1, 0, 0))), FVector(10, 10, 0), 1e-12));

	EXPECT_TRUE(VectorNear(FMath::LinePlaneIntersection(FVector(0, 0, 0), FVector(0, 0, 10), FVector(5, 5, 4), FVector(0, 0, 1)), FVector(0, 0, 4), 1e-12));
	EXPECT_TRUE(VectorNear(FMath::LinePlaneIntersection(FVector(0, 0, 0), FVector(0, 0, 10), FPlane(0, 0, 1, 4)), FVector(0, 0, 4), 1e-12));

	FVector Hit;
	EXPECT_TRUE(FMath::SegmentPlaneIntersection(FVector(0, 0, 0), FVector(0, 0, 10), FPlane(0, 0, 1, 4), Hit));
	EXPECT_TRUE(VectorNear(Hit, FVector(0, 0, 4), 1e-12));
	// The segment stops at z = 3, short of the plane at z = 4; the next check fails because the
	// segment runs parallel to the plane.
	EXPECT_FALSE(FMath::SegmentPlaneIntersection(FVector(0, 0, 0), FVector(0, 0, 3), FPlane(0, 0, 1, 4), Hit));
	EXPECT_FALSE(FMath::SegmentPlaneIntersection(FVector(0, 0, 0), FVector(1, 0, 0), FPlane(0, 0, 1, 4), Hit));
}

TEST(MathUtility, SegmentIntersection2D)
{
	struct FCase
	{
		FVector A0, A1, B0, B1;
		bool bHit;
		FVector Point;
	};
	// Touching at an endpoint counts as a hit. Parallel segments do not, even when they overlap on
	// one line. In the last row the crossing is found in X and Y, and the reported Z of 7 comes
	// from the first segment.
	const FCase Cases[] = {
		{{0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, true, {1, 0, 0}},
		{{0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {3, 1, 0}, false, {}},
		{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 5, 0}, true, {2, 0, 0}},
		{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, {}},
		{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false, {}},
		{{0, 0, 7}, {4, 4, 7}, {0, 4, 0}, {4, 0, 0}, true, {2, 2, 7}},
	};
	for (const FCase& Case : Cases)
	{
		// The marker value shows whether a miss wrote to the output; on failure the caller's point
		// must stay as it was.
		FVector Point(-99, -99, -99);
		EXPECT_EQ(FMath::SegmentIntersection2D(Case.A0, Case.A1, Case.B0, Case.B1, Point), Case.bHit) << Exact(Case.B0);
		if (Case.bHit)
		{
			EXPECT_TRUE(VectorNear(Point, Case.Point, 1e-12));
		}
		else
		{
			EXPECT_EQ(Point, FVector(-99, -99, -99));
		}
	}
}

TEST(MathUtility, IntersectPlanes)
{
	FVector Point;
	EXPECT_TRUE(FMath::IntersectPlanes3(Point, FPlane(1, 0, 0, 1), FPlane(0, 1, 0, 2), FPlane(0, 0, 1, 3)));
	EXPECT_TRUE(VectorNear(Point, FVector(1, 2, 3), 1e-12));
	// The planes are x + y = 0, z = 5 and x = y, which meet at (0, 0, 5).
	EXPECT_TRUE(FMath::IntersectPlanes3(Point, FPlane(FVector(1, 1, 0).GetSafeNormal(), 0), FPlane(0, 0, 1, 5), FPlane(1, -1, 0, 0)));
	EXPECT_TRUE(VectorNear(Point, FVector(0, 0, 5), 1e-12));
	// The threshold on the squared determinant is the float square of 0.001.
	EXPECT_EQ(static_cast<double>(0.001f * 0.001f), 1.0000001111620804e-6);
	EXPECT_FALSE(FMath::IntersectPlanes3(Point, FPlane(1, 0, 0, 1), FPlane(1, 0, 0, 2), FPlane(0, 0, 1, 3)));
	// Unlike SegmentIntersection2D, a failed plane intersection overwrites the output with zero.
	EXPECT_EQ(Point, FVector::ZeroVector);
	// The determinant of these planes equals the last normal's Z. Its square, about 1.0e-6, falls
	// just under the float threshold, while 0.0011 squared is 1.21e-6 and passes.
	const double JustBelow = std::sqrt(1.0e-6);
	EXPECT_FALSE(FMath::IntersectPlanes3(Point, FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, JustBelow, 0)));
	EXPECT_TRUE(FMath::IntersectPlanes3(Point, FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 0.0011, 0)));

	FVector Direction;
	EXPECT_TRUE(FMath::IntersectPlanes2(Point, Direction, FPlane(0, 0, 1, 5), FPlane(1, 0, 0, 2)));
	EXPECT_TRUE(VectorNear(Point, FVector(2, 0, 5), 1e-12));
	// The sign of the line direction depends on the order of the planes, so absolute values are
	// compared.
	EXPECT_TRUE(VectorNear(Direction.GetAbs(), FVector(0, 1, 0), 1e-12));
	EXPECT_FALSE(FMath::IntersectPlanes2(Point, Direction, FPlane(0, 0, 1, 5), FPlane(0, 0, 1, 2)));

	// A point on the corner of the box counts as inside.
	EXPECT_TRUE(FMath::PointBoxIntersection(FVector(1, 1, 1), FBox(FVector(0, 0, 0), FVector(1, 1, 1))));
	EXPECT_FALSE(FMath::PointBoxIntersection(FVector(1, 1, 1.5), FBox(FVector(0, 0, 0), FVector(1, 1, 1))));
}
