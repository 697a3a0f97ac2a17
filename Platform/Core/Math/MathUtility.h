// FMath: scalar helpers, the named tolerances, and the geometric helpers that work on the vector
// types. Single-precision overloads compute in float, because many results of the application
// are defined in single precision.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFwd.h"

#include <cmath>
#include <limits>
#include <type_traits>

// Tolerances and constants. The float ones are floats on purpose: compared in double,
// UE_SMALL_NUMBER is 9.99999993922529e-9 and UE_KINDA_SMALL_NUMBER 9.999999747378752e-5.
inline constexpr float UE_PI = 3.1415926535897932f;
inline constexpr float UE_INV_PI = 0.31830988618f;
inline constexpr float UE_HALF_PI = 1.57079632679f;
inline constexpr float UE_TWO_PI = 6.28318530717f;
inline constexpr float UE_SMALL_NUMBER = 1.e-8f;
inline constexpr float UE_KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float UE_BIG_NUMBER = 3.4e+38f;
inline constexpr float UE_DELTA = 0.00001f;
inline constexpr float UE_MAX_FLT = 3.402823466e+38f;

inline constexpr double UE_DOUBLE_PI = 3.141592653589793238462643383279502884197169399;
inline constexpr double UE_DOUBLE_INV_PI = 0.31830988618379067154;
inline constexpr double UE_DOUBLE_HALF_PI = 1.57079632679489661923;
inline constexpr double UE_DOUBLE_TWO_PI = 6.28318530717958647692;
inline constexpr double UE_DOUBLE_SMALL_NUMBER = 1.e-8;
inline constexpr double UE_DOUBLE_KINDA_SMALL_NUMBER = 1.e-4;
inline constexpr double UE_DOUBLE_BIG_NUMBER = 3.4e+38;
inline constexpr double UE_DOUBLE_DELTA = 0.00001;

inline constexpr float UE_THRESH_POINT_ON_PLANE = 0.10f;
inline constexpr float UE_THRESH_POINTS_ARE_SAME = 0.00002f;
inline constexpr float UE_THRESH_POINTS_ARE_NEAR = 0.015f;
inline constexpr float UE_THRESH_NORMALS_ARE_SAME = 0.00002f;
inline constexpr float UE_THRESH_VECTORS_ARE_NEAR = 0.0004f;
inline constexpr float UE_THRESH_ZERO_NORM_SQUARED = 0.0001f;
inline constexpr float UE_THRESH_NORMALS_ARE_PARALLEL = 0.999845f;
inline constexpr float UE_THRESH_NORMALS_ARE_ORTHOGONAL = 0.017455f;
inline constexpr float UE_THRESH_VECTOR_NORMALIZED = 0.01f;
inline constexpr float UE_THRESH_QUAT_NORMALIZED = 0.01f;

// The older spellings that engine-style code still uses.
inline constexpr float SMALL_NUMBER = UE_SMALL_NUMBER;
inline constexpr float KINDA_SMALL_NUMBER = UE_KINDA_SMALL_NUMBER;
inline constexpr float BIG_NUMBER = UE_BIG_NUMBER;
inline constexpr float THRESH_POINT_ON_PLANE = UE_THRESH_POINT_ON_PLANE;
inline constexpr float THRESH_POINTS_ARE_SAME = UE_THRESH_POINTS_ARE_SAME;
inline constexpr float THRESH_NORMALS_ARE_PARALLEL = UE_THRESH_NORMALS_ARE_PARALLEL;
inline constexpr float THRESH_NORMALS_ARE_ORTHOGONAL = UE_THRESH_NORMALS_ARE_ORTHOGONAL;
inline constexpr float THRESH_VECTOR_NORMALIZED = UE_THRESH_VECTOR_NORMALIZED;
inline constexpr float THRESH_QUAT_NORMALIZED = UE_THRESH_QUAT_NORMALIZED;

struct FMath
{
	// Conversions to integers saturate at the type's range and give 0 for NaN; a plain cast of
	// an out-of-range floating value would be undefined behaviour.
	template<typename TInt, typename TFloat>
	static constexpr TInt SaturatingCast(TFloat F)
	{
		static_assert(std::is_integral_v<TInt> && std::is_floating_point_v<TFloat>);
		if (F != F)
		{
			return 0;
		}
		constexpr TFloat Lowest = static_cast<TFloat>(std::numeric_limits<TInt>::min());
		// 2^(bits-1) is exact in every floating type; anything at or above it does not fit.
		constexpr TFloat UpperBound = -Lowest;
		if (F <= Lowest)
		{
			return std::numeric_limits<TInt>::min();
		}
		if (F >= UpperBound)
		{
			return std::numeric_limits<TInt>::max();
		}
		return static_cast<TInt>(F);
	}

	static constexpr int32 TruncToInt32(float F) { return SaturatingCast<int32>(F); }
	static constexpr int32 TruncToInt32(double F) { return SaturatingCast<int32>(F); }
	static constexpr int64 TruncToInt64(double F) { return SaturatingCast<int64>(F); }
	static constexpr int32 TruncToInt(float F) { return TruncToInt32(F); }
	static constexpr int64 TruncToInt(double F) { return TruncToInt64(F); }
	static float TruncToFloat(float F) { return std::trunc(F); }
	static double TruncToDouble(double F) { return std::trunc(F); }
	static double TruncToFloat(double F) { return std::trunc(F); }

	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToDouble(double F) { return std::floor(F); }
	static double FloorToFloat(double F) { return std::floor(F); }
	static int32 FloorToInt32(float F) { return SaturatingCast<int32>(std::floor(F)); }
	static int32 FloorToInt32(double F) { return SaturatingCast<int32>(std::floor(F)); }
	static int64 FloorToInt64(double F) { return SaturatingCast<int64>(std::floor(F)); }
	static int32 FloorToInt(float F) { return FloorToInt32(F); }
	static int64 FloorToInt(double F) { return FloorToInt64(F); }

	static float CeilToFloat(float F) { return std::ceil(F); }
	static double CeilToDouble(double F) { return std::ceil(F); }
	static double CeilToFloat(double F) { return std::ceil(F); }
	static int32 CeilToInt32(float F) { return SaturatingCast<int32>(std::ceil(F)); }
	static int32 CeilToInt32(double F) { return SaturatingCast<int32>(std::ceil(F)); }
	static int64 CeilToInt64(double F) { return SaturatingCast<int64>(std::ceil(F)); }
	static int32 CeilToInt(float F) { return CeilToInt32(F); }
	static int64 CeilToInt(double F) { return CeilToInt64(F); }

	// Rounds halves up: floor(F + 0.5), the sum taken in the argument's own precision.
	static float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	static double RoundToDouble(double F) { return std::floor(F + 0.5); }
	static double RoundToFloat(double F) { return RoundToDouble(F); }
	static int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static int32 RoundToInt(float F) { return RoundToInt32(F); }
	static int64 RoundToInt(double F) { return RoundToInt64(F); }

	// Ties go to the even neighbour (the default IEEE rounding mode).
	static float RoundHalfToEven(float F) { return std::nearbyint(F); }
	static double RoundHalfToEven(double F) { return std::nearbyint(F); }
	static float RoundHalfFromZero(float F) { return std::round(F); }
	static double RoundHalfFromZero(double F) { return std::round(F); }
	static float RoundHalfToZero(float F) { return F < 0.0f ? std::floor(F + 0.5f) : std::ceil(F - 0.5f); }
	static double RoundHalfToZero(double F) { return F < 0.0 ? std::floor(F + 0.5) : std::ceil(F - 0.5); }

	// Frac is relative to the floor (always in [0, 1)); Fractional keeps the sign of the value.
	static float Frac(float F) { return F - std::floor(F); }
	static double Frac(double F) { return F - std::floor(F); }
	static float Fractional(float F) { return F - std::trunc(F); }
	static double Fractional(double F) { return F - std::trunc(F); }

	// Remainder of X / Y with the sign of X; a divisor within UE_SMALL_NUMBER of zero gives 0.
	static float Fmod(float X, float Y) { return std::fabs(Y) <= UE_SMALL_NUMBER ? 0.0f : std::fmod(X, Y); }
	static double Fmod(double X, double Y) { return std::fabs(Y) <= UE_DOUBLE_SMALL_NUMBER ? 0.0 : std::fmod(X, Y); }

	static float Sqrt(float F) { return std::sqrt(F); }
	static double Sqrt(double F) { return std::sqrt(F); }
	static float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static double InvSqrt(double F) { return 1.0 / std::sqrt(F); }
	static float Exp(float F) { return std::exp(F); }
	static double Exp(double F) { return std::exp(F); }
	static float Exp2(float F) { return std::exp2(F); }
	static double Exp2(double F) { return std::exp2(F); }
	static float Loge(float F) { return std::log(F); }
	static double Loge(double F) { return std::log(F); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }

	static float Sin(float F) { return std::sin(F); }
	static double Sin(double F) { return std::sin(F); }
	static float Cos(float F) { return std::cos(F); }
	static double Cos(double F) { return std::cos(F); }
	static float Tan(float F) { return std::tan(F); }
	static double Tan(double F) { return std::tan(F); }
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value) { *ScalarSin = std::sin(Value); *ScalarCos = std::cos(Value); }
	static void SinCos(double* ScalarSin, double* ScalarCos, double Value) { *ScalarSin = std::sin(Value); *ScalarCos = std::cos(Value); }
	// Arguments outside [-1, 1] are clamped, so rounding noise never yields NaN.
	static float Asin(float F) { return std::asin(F < -1.0f ? -1.0f : (F < 1.0f ? F : 1.0f)); }
	static double Asin(double F) { return std::asin(F < -1.0 ? -1.0 : (F < 1.0 ? F : 1.0)); }
	static float Acos(float F) { return std::acos(F < -1.0f ? -1.0f : (F < 1.0f ? F : 1.0f)); }
	static double Acos(double F) { return std::acos(F < -1.0 ? -1.0 : (F < 1.0 ? F : 1.0)); }
	static float Atan(float F) { return std::atan(F); }
	static double Atan(double F) { return std::atan(F); }

	// Atan2 returns 0 for (0, 0), and a zero of either sign counts as positive, so (+-0, -1)
	// gives +pi and (+-0, 1) gives 0. The single-precision form is the float rounding of the
	// double result, not a polynomial approximation: results can differ from such an
	// approximation in the last few bits, so callers compare angles with tolerances.
	static double Atan2(double Y, double X)
	{
		if (Y == 0.0 && X == 0.0)
		{
			return 0.0;
		}
		const double Angle = std::atan2(std::fabs(Y), X == 0.0 ? 0.0 : X);
		return Y < 0.0 ? -Angle : Angle;
	}
	static float Atan2(float Y, float X) { return static_cast<float>(Atan2(static_cast<double>(Y), static_cast<double>(X))); }

	static bool IsNaN(float F) { return std::isnan(F); }
	static bool IsNaN(double F) { return std::isnan(F); }
	static bool IsFinite(float F) { return std::isfinite(F); }
	static bool IsFinite(double F) { return std::isfinite(F); }

	template<typename T> static constexpr T Abs(const T A) { return A < T(0) ? -A : A; }
	template<typename T> static constexpr T Sign(const T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }
	template<typename T> static constexpr T Max(const T A, const T B) { return A >= B ? A : B; }
	template<typename T> static constexpr T Min(const T A, const T B) { return A <= B ? A : B; }
	template<typename T> static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	template<typename T> static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template<typename T> static constexpr T Square(const T A) { return A * A; }
	template<typename T> static constexpr T Cube(const T A) { return A * A * A; }
	template<typename T> static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}
	template<typename T> static constexpr bool IsWithin(const T& TestValue, const T& MinValue, const T& MaxValue)
	{
		return TestValue >= MinValue && TestValue < MaxValue;
	}
	template<typename T> static constexpr bool IsWithinInclusive(const T& TestValue, const T& MinValue, const T& MaxValue)
	{
		return TestValue >= MinValue && TestValue <= MaxValue;
	}
	template<typename T> static constexpr bool IsPowerOfTwo(T Value) { return Value > 0 && (Value & (Value - 1)) == 0; }
	template<typename T> static constexpr T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template<typename T> static constexpr T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

	// A + Alpha * (B - A); works for any type with those operators (vectors, colours).
	template<typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return static_cast<T>(A + Alpha * (B - A));
	}

	static constexpr bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static constexpr bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static constexpr bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	static constexpr bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }

	// Degrees and radians; the float forms use the float factors 0.017453292f and
	// 57.2957763671875f, the double forms the double ones.
	static constexpr float RadiansToDegrees(float RadVal) { return RadVal * (180.0f / UE_PI); }
	static constexpr double RadiansToDegrees(double RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }
	static constexpr float DegreesToRadians(float DegVal) { return DegVal * (UE_PI / 180.0f); }
	static constexpr double DegreesToRadians(double DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }

	// Brings an angle into [-180, 180] (or [-pi, pi]) by whole turns.
	static float UnwindDegrees(float A) { return static_cast<float>(UnwindDegrees(static_cast<double>(A))); }
	static double UnwindDegrees(double A)
	{
		if (std::fabs(A) > 3600.0)
		{
			A = std::fmod(A, 360.0);
		}
		while (A > 180.0)
		{
			A -= 360.0;
		}
		while (A < -180.0)
		{
			A += 360.0;
		}
		return A;
	}
	static float UnwindRadians(float A) { return static_cast<float>(UnwindRadians(static_cast<double>(A))); }
	static double UnwindRadians(double A)
	{
		if (std::fabs(A) > 10.0 * UE_DOUBLE_TWO_PI)
		{
			A = std::fmod(A, UE_DOUBLE_TWO_PI);
		}
		while (A > UE_DOUBLE_PI)
		{
			A -= UE_DOUBLE_TWO_PI;
		}
		while (A < -UE_DOUBLE_PI)
		{
			A += UE_DOUBLE_TWO_PI;
		}
		return A;
	}

	// The signed difference A2 - A1 brought into [-180, 180] by at most one turn.
	template<typename T>
	static constexpr T FindDeltaAngleDegrees(T A1, T A2)
	{
		T Delta = A2 - A1;
		if (Delta > T(180))
		{
			Delta = Delta - T(360);
		}
		else if (Delta < T(-180))
		{
			Delta = Delta + T(360);
		}
		return Delta;
	}
	template<typename T>
	static constexpr T FindDeltaAngleRadians(T A1, T A2)
	{
		T Delta = A2 - A1;
		if (Delta > T(UE_DOUBLE_PI))
		{
			Delta = Delta - T(UE_DOUBLE_TWO_PI);
		}
		else if (Delta < T(-UE_DOUBLE_PI))
		{
			Delta = Delta + T(UE_DOUBLE_TWO_PI);
		}
		return Delta;
	}

	// The nearest multiple of Grid (halves go up); a zero grid leaves the value as it is.
	static float GridSnap(float Location, float Grid) { return Grid == 0.0f ? Location : std::floor((Location + 0.5f * Grid) / Grid) * Grid; }
	static double GridSnap(double Location, double Grid) { return Grid == 0.0 ? Location : std::floor((Location + 0.5 * Grid) / Grid) * Grid; }

	// Where Value lies between Min and Max, as a fraction (Min == Max gives 0 or 1).
	template<typename T>
	static constexpr T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		if (Divisor == T(0))
		{
			return Value >= MaxValue ? T(1) : T(0);
		}
		return (Value - MinValue) / Divisor;
	}

	// Easing curves between A and B (Alpha in [0, 1]).
	template<typename T, typename U>
	static T InterpEaseIn(const T& A, const T& B, U Alpha, U Exp) { return Lerp(A, B, std::pow(Alpha, Exp)); }
	template<typename T, typename U>
	static T InterpEaseOut(const T& A, const T& B, U Alpha, U Exp) { return Lerp(A, B, U(1) - std::pow(U(1) - Alpha, Exp)); }
	template<typename T, typename U>
	static T InterpEaseInOut(const T& A, const T& B, U Alpha, U Exp)
	{
		const U Eased = Alpha < U(0.5)
			? InterpEaseIn(U(0), U(1), Alpha * U(2), Exp) * U(0.5)
			: InterpEaseOut(U(0), U(1), Alpha * U(2) - U(1), Exp) * U(0.5) + U(0.5);
		return Lerp(A, B, Eased);
	}
	// Steps levels from A to B; Alpha at or below 0 gives A, at or above 1 gives B.
	template<typename T, typename U>
	static T InterpStep(const T& A, const T& B, U Alpha, int32 Steps)
	{
		if (Steps <= 1 || Alpha <= U(0))
		{
			return A;
		}
		if (Alpha >= U(1))
		{
			return B;
		}
		const U StepsAsReal = static_cast<U>(Steps);
		return Lerp(A, B, std::floor(Alpha * StepsAsReal) / (StepsAsReal - U(1)));
	}
	template<typename T, typename U>
	static T InterpSinIn(const T& A, const T& B, U Alpha) { return Lerp(A, B, U(1) - std::cos(Alpha * U(UE_DOUBLE_HALF_PI))); }
	template<typename T, typename U>
	static T InterpSinOut(const T& A, const T& B, U Alpha) { return Lerp(A, B, std::sin(Alpha * U(UE_DOUBLE_HALF_PI))); }
	template<typename T, typename U>
	static T InterpSinInOut(const T& A, const T& B, U Alpha)
	{
		const U Eased = Alpha < U(0.5)
			? InterpSinIn(U(0), U(1), Alpha * U(2)) * U(0.5)
			: InterpSinOut(U(0), U(1), Alpha * U(2) - U(1)) * U(0.5) + U(0.5);
		return Lerp(A, B, Eased);
	}
	template<typename T, typename U>
	static T InterpExpoIn(const T& A, const T& B, U Alpha) { return Lerp(A, B, Alpha == U(0) ? U(0) : std::pow(U(2), U(10) * (Alpha - U(1)))); }
	template<typename T, typename U>
	static T InterpExpoOut(const T& A, const T& B, U Alpha) { return Lerp(A, B, Alpha == U(1) ? U(1) : U(1) - std::pow(U(2), U(-10) * Alpha)); }
	template<typename T, typename U>
	static T InterpExpoInOut(const T& A, const T& B, U Alpha)
	{
		const U Eased = Alpha < U(0.5)
			? InterpExpoIn(U(0), U(1), Alpha * U(2)) * U(0.5)
			: InterpExpoOut(U(0), U(1), Alpha * U(2) - U(1)) * U(0.5) + U(0.5);
		return Lerp(A, B, Eased);
	}
	// The circle's square root is kept at zero or above, so an alpha outside [0, 1] gives an
	// end value instead of NaN.
	template<typename T, typename U>
	static T InterpCircularIn(const T& A, const T& B, U Alpha) { return Lerp(A, B, U(1) - std::sqrt(Max(U(0), U(1) - Alpha * Alpha))); }
	template<typename T, typename U>
	static T InterpCircularOut(const T& A, const T& B, U Alpha)
	{
		const U Shifted = Alpha - U(1);
		return Lerp(A, B, std::sqrt(Max(U(0), U(1) - Shifted * Shifted)));
	}
	template<typename T, typename U>
	static T InterpCircularInOut(const T& A, const T& B, U Alpha)
	{
		const U Eased = Alpha < U(0.5)
			? InterpCircularIn(U(0), U(1), Alpha * U(2)) * U(0.5)
			: InterpCircularOut(U(0), U(1), Alpha * U(2) - U(1)) * U(0.5) + U(0.5);
		return Lerp(A, B, Eased);
	}

	// Geometry on the vector types (MathUtility.cpp).

	// The point of the segment nearest to Point; a zero-length segment gives its start.
	static FVector ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static FVector2D ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint);
	// The same point by the line parameter clamped to [0, 1]; a zero-length line gives its start.
	static FVector ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);
	// The foot of the perpendicular on the unbounded line; a zero-length line gives its start.
	static FVector ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);
	static double PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static double PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static double PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin);

	// The ray parameter and point where the ray meets the plane N.P = W.|N|^2 (the plane through
	// N * W; for a unit normal simply N.P = W). A ray parallel to the plane gives a non-finite
	// parameter; callers test the denominator first when that can happen.
	static double RayPlaneIntersectionParam(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane);
	static FVector RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane);
	// Where the line through Point1 and Point2 meets the plane (same caveat when parallel).
	static FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal);
	static FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane);
	// True, with the point, when the segment crosses or touches the plane; false when parallel.
	static bool SegmentPlaneIntersection(const FVector& StartPoint, const FVector& EndPoint, const FPlane& Plane, FVector& OutIntersectionPoint);
	// Intersection of two segments in the XY plane (Z of the result from segment A); parallel
	// segments never intersect.
	static bool SegmentIntersection2D(const FVector& SegmentStartA, const FVector& SegmentEndA, const FVector& SegmentStartB, const FVector& SegmentEndB, FVector& OutIntersectionPoint);
	// The point common to three planes by Cramer's rule; false (and the zero vector) when the
	// squared determinant is below the float square of 0.001 (1.0000001111620804e-6).
	static bool IntersectPlanes3(FVector& OutIntersection, const FPlane& P1, const FPlane& P2, const FPlane& P3);
	// The line common to two planes (a point on it and its unit direction); false when parallel.
	static bool IntersectPlanes2(FVector& OutPoint, FVector& OutDirection, const FPlane& P1, const FPlane& P2);
	// Whether the point lies inside or on the box.
	static bool PointBoxIntersection(const FVector& Point, const FBox& Box);
};
