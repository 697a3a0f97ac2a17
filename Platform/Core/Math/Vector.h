// TVector: a 3D vector; FVector holds doubles (world positions in centimetres, Z up, the engine's
// left-handed frame with X forward and Y right), FVector3f floats.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector2D.h"

#include <cmath>
#include <string>
#include <type_traits>

// Three components with value semantics, zero by default. Between two vectors * and / work per
// component; the dot product is | and the cross product ^. Both bind more loosely than +, * and
// the comparisons, so they need parentheses: A | B >= C would parse as A | (B >= C).
template<typename T>
struct TVector
{
	// The scalar divisions multiply by T(1) / Scale, which an integer T would truncate to 0 for
	// any Scale above 1.
	static_assert(std::is_floating_point_v<T>, "TVector holds floating-point components");

	T X = 0;
	T Y = 0;
	T Z = 0;

	// Declared const here and defined constexpr below the class, because TVector is still
	// incomplete at this point and cannot have a constexpr member of its own type.
	static const TVector ZeroVector;
	static const TVector OneVector;
	static const TVector UpVector;
	static const TVector DownVector;
	static const TVector ForwardVector;
	static const TVector BackwardVector;
	static const TVector RightVector;
	static const TVector LeftVector;
	static const TVector XAxisVector;
	static const TVector YAxisVector;
	static const TVector ZAxisVector;

	constexpr TVector() = default;
	constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so that a lone number does not silently turn into a vector with three equal
	// components.
	explicit constexpr TVector(T InF) : X(InF), Y(InF), Z(InF) {}
	constexpr TVector(const TVector2<T>& V, T InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	// The constraint leaves same-type copies to the copy constructor. Explicit because going from
	// double to float loses precision, which matters for large world positions.
	template<typename U> requires(!std::is_same_v<T, U>)
	explicit constexpr TVector(const TVector<U>& V) : X(static_cast<T>(V.X)), Y(static_cast<T>(V.Y)), Z(static_cast<T>(V.Z)) {}
	// X, Y and Z of a 4D vector (defined in Vector4.h).
	explicit TVector(const TVector4<T>& V);

	// There is no range check: 0 is X, 1 is Y and every other index, negative ones included, is Z.
	constexpr T& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	constexpr T operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	constexpr T& Component(int32 Index) { return (*this)[Index]; }
	constexpr T Component(int32 Index) const { return (*this)[Index]; }

	// Cross product.
	constexpr TVector operator^(const TVector& V) const
	{
		// The order of the operands sets the sign: (1,0,0) ^ (0,1,0) is (0,0,1), and swapping them
		// gives (0,0,-1).
		return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	// Dot product.
	constexpr T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	constexpr TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
	constexpr TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
	// Zero components in V are not caught; at run time they give infinity, or NaN for 0 / 0.
	constexpr TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
	// The scalar is converted to T first, so the arithmetic on a float vector stays in float even
	// when the scalar is a double.
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector operator+(U Bias) const { const T B = static_cast<T>(Bias); return TVector(X + B, Y + B, Z + B); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector operator-(U Bias) const { const T B = static_cast<T>(Bias); return TVector(X - B, Y - B, Z - B); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector operator*(U Scale) const { const T S = static_cast<T>(Scale); return TVector(X * S, Y * S, Z * S); }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector operator/(U Scale) const
	{
		// One division and three multiplications; the last bit can differ from dividing each
		// component. A zero Scale makes the reciprocal infinite, so at run time (1,0,0) / 0
		// becomes (inf, NaN, NaN).
		const T RScale = T(1) / static_cast<T>(Scale);
		return TVector(X * RScale, Y * RScale, Z * RScale);
	}
	constexpr TVector operator-() const { return TVector(-X, -Y, -Z); }

	constexpr TVector& operator+=(const TVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	constexpr TVector& operator-=(const TVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	constexpr TVector& operator*=(const TVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	constexpr TVector& operator/=(const TVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	// Scale is taken by value, so V *= V.X multiplies all three components by the old X.
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector& operator*=(U Scale) { const T S = static_cast<T>(Scale); X *= S; Y *= S; Z *= S; return *this; }
	template<typename U> requires std::is_arithmetic_v<U>
	constexpr TVector& operator/=(U Scale)
	{
		const T RScale = T(1) / static_cast<T>(Scale);
		X *= RScale;
		Y *= RScale;
		Z *= RScale;
		return *this;
	}

	// Exact comparison: 0 equals -0, and a vector holding NaN is not equal even to itself. Use
	// Equals for computed values.
	constexpr bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const TVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }
	// Component-wise within the tolerance (inclusive).
	constexpr bool Equals(const TVector& V, T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	constexpr bool AllComponentsEqual(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// All three pairs are needed, since closeness does not carry over: with tolerance 1,
		// (0,1,-1) passes both tests against X but fails Y against Z.
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
	static constexpr T DotProduct(const TVector& A, const TVector& B) { return A | B; }
	// Signed volume of the box spanned by A, B and C: 0 when they lie in one plane, and with the
	// opposite sign when two of them are swapped.
	static constexpr T Triple(const TVector& A, const TVector& B, const TVector& C) { return A | (B ^ C); }
	// Saves the square root; compare the result with a squared distance, not a plain one.
	static constexpr T DistSquared(const TVector& A, const TVector& B) { return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y) + FMath::Square(B.Z - A.Z); }
	static constexpr T DistSquaredXY(const TVector& A, const TVector& B) { return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y); }
	static constexpr T DistSquared2D(const TVector& A, const TVector& B) { return DistSquaredXY(A, B); }
	static T Dist(const TVector& A, const TVector& B) { return std::sqrt(DistSquared(A, B)); }
	static T Distance(const TVector& A, const TVector& B) { return Dist(A, B); }
	static T DistXY(const TVector& A, const TVector& B) { return std::sqrt(DistSquaredXY(A, B)); }
	static T Dist2D(const TVector& A, const TVector& B) { return DistXY(A, B); }
	static constexpr TVector Min(const TVector& A, const TVector& B) { return TVector(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y), FMath::Min(A.Z, B.Z)); }
	static constexpr TVector Max(const TVector& A, const TVector& B) { return TVector(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y), FMath::Max(A.Z, B.Z)); }
	static constexpr TVector Min3(const TVector& A, const TVector& B, const TVector& C) { return Min(Min(A, B), C); }
	static constexpr TVector Max3(const TVector& A, const TVector& B, const TVector& C) { return Max(Max(A, B), C); }
	// How far a box of half-size Size reaches along Normal.
	static constexpr T BoxPushOut(const TVector& Normal, const TVector& Size)
	{
		// Taking each absolute value picks the corner farthest along Normal. Normal (0.6,0.8,0)
		// and Size (10,5,1) give 6 + 4 + 0 = 10.
		return FMath::Abs(Normal.X * Size.X) + FMath::Abs(Normal.Y * Size.Y) + FMath::Abs(Normal.Z * Size.Z);
	}
	static constexpr T PointPlaneDist(const TVector& Point, const TVector& PlaneBase, const TVector& PlaneNormal)
	{
		// Signed: positive on the side PlaneNormal points to. It is a true distance only when
		// PlaneNormal has unit length.
		return (Point - PlaneBase) | PlaneNormal;
	}
	static constexpr TVector PointPlaneProject(const TVector& Point, const TVector& PlaneBase, const TVector& PlaneNormal)
	{
		// PlaneNormal enters twice, once in the distance and once as the direction, so it must be
		// a unit vector; with length 2 the point would move four times as far. (1,2,5) onto the
		// plane through the origin with normal (0,0,1) gives (1,2,0).
		return Point - PlaneNormal * PointPlaneDist(Point, PlaneBase, PlaneNormal);
	}
	// Removes the part of V along PlaneNormal, which must be a unit vector. No base point is
	// needed, because V is a direction and not a position.
	static constexpr TVector VectorPlaneProject(const TVector& V, const TVector& PlaneNormal) { return V - V.ProjectOnToNormal(PlaneNormal); }
	static constexpr bool PointsAreSame(const TVector& P, const TVector& Q)
	{
		return FMath::Abs(P.X - Q.X) < UE_THRESH_POINTS_ARE_SAME && FMath::Abs(P.Y - Q.Y) < UE_THRESH_POINTS_ARE_SAME && FMath::Abs(P.Z - Q.Z) < UE_THRESH_POINTS_ARE_SAME;
	}
	static constexpr bool PointsAreNear(const TVector& Point1, const TVector& Point2, T Dist)
	{
		// Tests each axis on its own, so the region is a cube and not a sphere: an offset of
		// (3,3,3) counts as near for Dist 4 although its length is about 5.2. The comparison is
		// strict, so Dist 0 rejects even identical points.
		return FMath::Abs(Point1.X - Point2.X) < Dist && FMath::Abs(Point1.Y - Point2.Y) < Dist && FMath::Abs(Point1.Z - Point2.Z) < Dist;
	}
	// Normals within the cosine threshold of each other, in either direction (Parallel) or in
	// the same direction (Coincident).
	static constexpr bool Parallel(const TVector& Normal1, const TVector& Normal2, T ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL)
	{
		// The dot product is a cosine only for unit vectors, so both normals must be normalised;
		// the same holds for Coincident and Orthogonal.
		return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
	}
	static constexpr bool Coincident(const TVector& Normal1, const TVector& Normal2, T ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL)
	{
		return (Normal1 | Normal2) >= ParallelCosineThreshold;
	}
	static constexpr bool Orthogonal(const TVector& Normal1, const TVector& Normal2, T OrthogonalCosineThreshold = UE_THRESH_NORMALS_ARE_ORTHOGONAL)
	{
		return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
	}
	static constexpr bool Coplanar(const TVector& Base1, const TVector& Normal1, const TVector& Base2, const TVector& Normal2, T ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL)
	{
		// Opposite normals are accepted. The offset is measured only from the first plane to
		// Base2, so Normal1 has to be a unit vector for the threshold to be a distance.
		return Parallel(Normal1, Normal2, ParallelCosineThreshold) && FMath::Abs(PointPlaneDist(Base2, Base1, Normal1)) <= T(UE_THRESH_POINT_ON_PLANE);
	}
	static constexpr TVector RadiansToDegrees(const TVector& RadVector) { return RadVector * (T(180) / T(UE_DOUBLE_PI)); }
	static constexpr TVector DegreesToRadians(const TVector& DegVector) { return DegVector * (T(UE_DOUBLE_PI) / T(180)); }

	constexpr void Set(T InX, T InY, T InZ) { X = InX; Y = InY; Z = InZ; }
	constexpr T GetMax() const { return FMath::Max3(X, Y, Z); }
	constexpr T GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	constexpr T GetMin() const { return FMath::Min3(X, Y, Z); }
	constexpr T GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	constexpr TVector ComponentMin(const TVector& Other) const { return Min(*this, Other); }
	constexpr TVector ComponentMax(const TVector& Other) const { return Max(*this, Other); }
	constexpr TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// 1 for components at or above zero, -1 below.
	constexpr TVector GetSignVector() const { return TVector(X >= T(0) ? T(1) : T(-1), Y >= T(0) ? T(1) : T(-1), Z >= T(0) ? T(1) : T(-1)); }

	T Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
	T Length() const { return Size(); }
	constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
	constexpr T SquaredLength() const { return SizeSquared(); }
	T Size2D() const { return std::sqrt(X * X + Y * Y); }
	constexpr T SizeSquared2D() const { return X * X + Y * Y; }
	// Tests each component and not the length, so a vector slightly longer than the tolerance can
	// still pass.
	constexpr bool IsNearlyZero(T Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	constexpr bool IsZero() const { return X == T(0) && Y == T(0) && Z == T(0); }
	// The tolerance applies to the squared length, where a small length error e shows up as about
	// 2e.
	constexpr bool IsUnit(T LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(T(1) - SizeSquared()) < LengthSquaredTolerance; }
	constexpr bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(UE_THRESH_VECTOR_NORMALIZED); }
	constexpr bool IsUniform(T Tolerance = UE_KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }
	// Infinite components are reported as well as NaN.
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }

	// Normalises in place when the squared length is above the tolerance; otherwise leaves
	// the vector unchanged and returns false.
	bool Normalize(T Tolerance = UE_SMALL_NUMBER)
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		// The tolerance is compared with the squared length, so the default of 1e-8 corresponds to
		// a length of 1e-4. A NaN sum fails the test too and leaves the vector as it was.
		if (SquareSum > Tolerance)
		{
			const T Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			return true;
		}
		return false;
	}
	// There is no check for zero length; the caller must know that the vector is not zero.
	TVector GetUnsafeNormal() const { return *this * FMath::InvSqrt(X * X + Y * Y + Z * Z); }
	// The safe-normal rule: a squared length of exactly 1 returns the vector unchanged, one
	// below the tolerance returns ResultIfZero, anything else is scaled by the reciprocal
	// square root of the squared length.
	TVector GetSafeNormal(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum == T(1))
		{
			return *this;
		}
		// A squared length equal to the tolerance is still normalised here, whereas Normalize
		// rejects it.
		if (SquareSum < Tolerance)
		{
			return ResultIfZero;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, Z * Scale);
	}
	// The same rule on X and Y only; Z of the result is 0.
	TVector GetSafeNormal2D(T Tolerance = UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
	{
		const T SquareSum = X * X + Y * Y;
		if (SquareSum == T(1))
		{
			// X and Y already have unit length, so only Z may need clearing.
			return Z == T(0) ? *this : TVector(X, Y, T(0));
		}
		if (SquareSum < Tolerance)
		{
			// The fallback is handed back as given, including its Z.
			return ResultIfZero;
		}
		const T Scale = FMath::InvSqrt(SquareSum);
		return TVector(X * Scale, Y * Scale, T(0));
	}
	void ToDirectionAndLength(TVector& OutDir, T& OutLength) const
	{
		OutLength = Size();
		// Here the length itself is tested, not its square. A vector of length 1e-6 therefore gets
		// a direction, while GetSafeNormal with its default tolerance returns the fallback for it.
		// OutLength is set in both branches.
		if (OutLength > T(UE_SMALL_NUMBER))
		{
			const T OneOverLength = T(1) / OutLength;
			OutDir = TVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
		}
		else
		{
			OutDir = ZeroVector;
		}
	}

	constexpr TVector Projection() const
	{
		// Perspective divide onto the plane Z = 1: (4,2,2) becomes (2,1,1). Z must not be zero.
		const T RZ = T(1) / Z;
		return TVector(X * RZ, Y * RZ, T(1));
	}
	// A * ((this . A) / (A . A)); A must not be zero.
	constexpr TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
	// Leaves out the division by Normal | Normal that ProjectOnTo makes, so Normal must be a unit
	// vector.
	constexpr TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
	// 1 / component; a zero component gives UE_BIG_NUMBER.
	constexpr TVector Reciprocal() const
	{
		return TVector(X != T(0) ? T(1) / X : T(UE_BIG_NUMBER), Y != T(0) ? T(1) / Y : T(UE_BIG_NUMBER), Z != T(0) ? T(1) / Z : T(UE_BIG_NUMBER));
	}
	// Subtracting the part along the normal twice reflects the vector: (1,0,-1) with normal
	// (0,0,1) has dot -1 and becomes (1,0,1). The normal must have unit length, but its sign does
	// not matter.
	constexpr TVector MirrorByVector(const TVector& MirrorNormal) const { return *this - MirrorNormal * (T(2) * (*this | MirrorNormal)); }
	TVector GridSnap(T GridSz) const { return TVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz)); }
	constexpr TVector BoundToCube(T Radius) const
	{
		// Each axis is clamped separately, so the direction can change: (5,1,0) with Radius 3
		// becomes (3,1,0). GetClampedToMaxSize keeps the direction.
		return TVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
	}
	constexpr TVector BoundToBox(const TVector& MinValue, const TVector& MaxValue) const
	{
		return TVector(FMath::Clamp(X, MinValue.X, MaxValue.X), FMath::Clamp(Y, MinValue.Y, MaxValue.Y), FMath::Clamp(Z, MinValue.Z, MaxValue.Z));
	}
	TVector GetClampedToSize(T MinSize, T MaxSize) const
	{
		T VecSize = Size();
		// A vector too short to have a direction becomes zero here and stays zero, so MinSize is
		// not reached for it. Otherwise (3,4,0) clamped to 0..2 has length 5 and direction
		// (0.6,0.8,0), and ends as (1.2,1.6,0).
		const TVector VecDir = VecSize > T(UE_SMALL_NUMBER) ? *this / VecSize : ZeroVector;
		VecSize = FMath::Clamp(VecSize, MinSize, MaxSize);
		return VecDir * VecSize;
	}
	TVector GetClampedToMaxSize(T MaxSize) const
	{
		// This also catches negative limits, whose square would be positive below and whose scale
		// would reverse the vector.
		if (MaxSize < T(UE_KINDA_SMALL_NUMBER))
		{
			return ZeroVector;
		}
		const T VSq = SizeSquared();
		// Comparing squares avoids a square root for vectors within the limit, and those are
		// returned unchanged.
		if (VSq > FMath::Square(MaxSize))
		{
			const T Scale = MaxSize * FMath::InvSqrt(VSq);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}
		return *this;
	}

	// Turned by AngleDeg degrees about Axis (a unit vector), by the right-hand rule in
	// coordinates: about +Z a positive angle turns +X towards +Y.
	TVector RotateAngleAxis(T AngleDeg, const TVector& Axis) const { return RotateAngleAxisRad(FMath::DegreesToRadians(AngleDeg), Axis); }
	// Builds the axis-angle rotation matrix and multiplies it by this vector. Axis must have unit
	// length, otherwise the result is distorted as well as turned.
	TVector RotateAngleAxisRad(T AngleRad, const TVector& Axis) const
	{
		T S;
		T C;
		FMath::SinCos(&S, &C, AngleRad);
		const T XX = Axis.X * Axis.X;
		const T YY = Axis.Y * Axis.Y;
		const T ZZ = Axis.Z * Axis.Z;
		const T XY = Axis.X * Axis.Y;
		const T YZ = Axis.Y * Axis.Z;
		const T ZX = Axis.Z * Axis.X;
		const T XS = Axis.X * S;
		const T YS = Axis.Y * S;
		const T ZS = Axis.Z * S;
		// One minus the cosine weights the part along the axis, which the rotation keeps. For
		// (1,0,0) turned by 90 degrees about (0,0,1), S is 1 and C about 0, so the Y row gives OMC
		// * XY + ZS = 1 and the result is about (0,1,0).
		const T OMC = T(1) - C;
		return TVector(
			(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
			(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
			(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
	}
	// Cosine of the angle between the XY projections of this vector and B.
	T CosineAngle2D(TVector B) const
	{
		// Works on copies, B being passed by value, so flattening and normalising do not touch the
		// caller's vectors.
		TVector A(*this);
		A.Z = T(0);
		B.Z = T(0);
		// The return value is ignored: a projection too short to normalise stays as it is, and the
		// result is then close to 0 instead of a real cosine.
		A.Normalize();
		B.Normalize();
		return A | B;
	}
	// Signed angle in radians of the XY direction from +X (positive towards +Y).
	T HeadingAngle() const
	{
		TVector PlaneDir(X, Y, T(0));
		PlaneDir = PlaneDir.GetSafeNormal();
		// Acos covers 0 to pi only, so the sign has to come from Y. (0,-2,0) normalises to
		// (0,-1,0), Acos(0) is pi/2, and the negative Y turns it into -pi/2.
		T Angle = FMath::Acos(PlaneDir.X);
		if (PlaneDir.Y < T(0))
		{
			Angle *= T(-1);
		}
		return Angle;
	}

	// Direction as a rotator (yaw from atan2(Y, X), pitch from atan2(Z, |XY|), roll 0) and as a
	// quaternion (Rotator.cpp).
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;

	std::string ToString() const
	{
		// Three decimals are for reading only: 0.0004 prints as 0.000, so unequal vectors can give
		// the same text.
		return BFMathFormat("X=%3.3f Y=%3.3f Z=%3.3f", static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Z));
	}
};

// Defined after the class, where the type is complete; inline lets every including source file
// share one definition.
template<typename T> inline constexpr TVector<T> TVector<T>::ZeroVector(T(0), T(0), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::OneVector(T(1), T(1), T(1));
template<typename T> inline constexpr TVector<T> TVector<T>::UpVector(T(0), T(0), T(1));
template<typename T> inline constexpr TVector<T> TVector<T>::DownVector(T(0), T(0), T(-1));
template<typename T> inline constexpr TVector<T> TVector<T>::ForwardVector(T(1), T(0), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::BackwardVector(T(-1), T(0), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::RightVector(T(0), T(1), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::LeftVector(T(0), T(-1), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::XAxisVector(T(1), T(0), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::YAxisVector(T(0), T(1), T(0));
template<typename T> inline constexpr TVector<T> TVector<T>::ZAxisVector(T(0), T(0), T(1));

// Allows 2 * V as well as V * 2; both give the same result.
template<typename T, typename U> requires std::is_arithmetic_v<U>
constexpr TVector<T> operator*(U Scale, const TVector<T>& V)
{
	return V * Scale;
}

// Defined here and not beside its declaration because the body needs the complete TVector. Z is
// dropped.
template<typename T>
TVector2<T>::TVector2(const TVector<T>& V) : X(V.X), Y(V.Y)
{
}

template<typename T>
constexpr uint32 GetTypeHash(const TVector<T>& V)
{
	// Z is folded into the combined hash of X and Y. Equality is exact, so nearly equal vectors
	// are different keys in a hashed container.
	return FMathHash::Combine(FMathHash::Combine(FMathHash::OfReal(V.X), FMathHash::OfReal(V.Y)), FMathHash::OfReal(V.Z));
}

// These declarations stop including files from instantiating the three conversions themselves; the
// double and float versions come from explicit instantiations in a single source file.
extern template FRotator TVector<double>::Rotation() const;
extern template FRotator TVector<float>::Rotation() const;
extern template FRotator TVector<double>::ToOrientationRotator() const;
extern template FRotator TVector<float>::ToOrientationRotator() const;
extern template FQuat TVector<double>::ToOrientationQuat() const;
extern template FQuat TVector<float>::ToOrientationQuat() const;
