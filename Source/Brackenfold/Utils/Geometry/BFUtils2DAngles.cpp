// Angles, directions and point transforms of BFUtils2D.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Platform/Core/Hash/TypeHash.h"

namespace
{

// 180 / pi and pi / 180 as the single-precision factors the angles are defined with.
constexpr float RadiansToDegrees = 57.2957763671875f;
constexpr float DegreesToRadians = 0.017453292f;

// The angle of the direction measured from +X towards -Y, in degrees before folding.
float RawLineAngle(const FVector2D& Direction)
{
	// cross(d, (1, 0)) and dot(d, (1, 0)).
	return FMath::Atan2(static_cast<float>(-Direction.Y), static_cast<float>(Direction.X)) * RadiansToDegrees;
}

} // namespace

namespace BFUtils2D
{

float SignedAngleBetweenRadians(const FVector2D& A, const FVector2D& B)
{
	const double Cross = A.X * B.Y - B.X * A.Y;
	const double Dot = A.X * B.X + A.Y * B.Y;
	return FMath::Atan2(static_cast<float>(Cross), static_cast<float>(Dot));
}

float SignedAngleBetween(const FVector2D& A, const FVector2D& B)
{
	return SignedAngleBetweenRadians(A, B) * RadiansToDegrees;
}

bool IsMostlyParallel(const FVector2D& A, const FVector2D& B)
{
	const float Degrees = FMath::Abs(SignedAngleBetween(A, B));
	// The first test is negated, so an angle that is not a number counts as mostly parallel.
	return !(Degrees > 45.0f) || Degrees >= 135.0f;
}

bool AreDirectionsParallel(const FVector2D& A, const FVector2D& B, float Threshold)
{
	// The threshold works as a cosine only for unit vectors; longer inputs inflate the product and
	// pass too easily.
	return Threshold <= FMath::Abs(static_cast<float>(A | B));
}

bool AreDirectionsPerpendicular(const FVector2D& A, const FVector2D& B, float Threshold)
{
	return Threshold >= FMath::Abs(static_cast<float>(A | B));
}

bool AreVectorsParallel(const FVector2D& A, const FVector2D& B, float Threshold)
{
	return AreDirectionsParallel(SafeNormal(A), SafeNormal(B), Threshold);
}

bool AreParallel(const FVector2D& A, const FVector2D& B, float Threshold)
{
	const FVector2D UnitA = SafeNormal(A);
	const FVector2D UnitB = SafeNormal(B);
	// The zero tests matter for a threshold of 0 or less; above that, the zero product fails by
	// itself.
	return !UnitA.IsZero() && !UnitB.IsZero() && AreDirectionsParallel(UnitA, UnitB, Threshold);
}

float GetLineAngle(const FVector2D& Direction)
{
	float Angle = RawLineAngle(Direction);
	while (Angle > 180.0f)
	{
		Angle -= 180.0f;
	}
	while (Angle < 0.0f)
	{
		Angle += 180.0f;
	}
	// Joins the two ends of the range: a raw -0.000001 plus 180 rounds to 180 in single precision
	// and must read as 0, like its neighbour +0.000001.
	return Angle > 179.9999f ? 0.0f : Angle;
}

float GetSignedAngle(const FVector2D& Direction)
{
	float Angle = RawLineAngle(Direction);
	while (Angle > 180.0f)
	{
		// Full turns keep the heading, so opposite directions stay distinct here, unlike the half
		// turns of GetLineAngle.
		Angle -= 360.0f;
	}
	while (Angle < -180.0f)
	{
		Angle += 360.0f;
	}
	return Angle;
}

FVector2D RotatePointAroundPivot(const FVector2D& Point, const FVector2D& Pivot, float AngleDegrees)
{
	float Sin = 0.0f;
	float Cos = 0.0f;
	FMath::SinCos(&Sin, &Cos, AngleDegrees * DegreesToRadians);
	const FVector2D Delta = Point - Pivot;
	return FVector2D(Pivot.X + Cos * Delta.X - Sin * Delta.Y, Pivot.Y + Sin * Delta.X + Cos * Delta.Y);
}

FVector2D ScalePointAboutOrigin(const FVector2D& Point, const FVector2D& Origin, float Factor, std::optional<FVector2D> Axis)
{
	if (Axis.has_value())
	{
		const FVector2D UnitAxis = SafeNormal(*Axis);
		const double Along = (Point - Origin) | UnitAxis;
		// Adds only the change along the axis: origin (0, 0), point (3, 4), axis (2, 0) and factor
		// 2 give Along 3 and the result (6, 4). A zero axis leaves the point unchanged.
		return Point + UnitAxis * Along * static_cast<double>(Factor - 1.0f);
	}
	return Origin + (Point - Origin) * Factor;
}

bool IsMostlyPerpendicular(const FVector2D& Origin, const FVector2D& Point, const FVector2D& Direction)
{
	const FVector2D Unit = SafeNormal(Point - Origin);
	// The absolute value folds the angle into [0, 90], and the clamp keeps a product rounded above
	// 1 inside the arc cosine's domain. Coinciding points give cosine 0, so 90 degrees and true.
	const float Cosine = FMath::Clamp(FMath::Abs(static_cast<float>(Unit | Direction)), -1.0f, 1.0f);
	return FMath::Acos(Cosine) * RadiansToDegrees >= 45.0f;
}

// For A (0, 0), P (10, 0), B (10, 10) the normals are (0, -1) and (1, 0), the unit bisector is
// about (0.707, -0.707), and scaling by 1.414 gives (1, -1).
FVector2D GetMiterVector(const FVector2D& P, const FVector2D& A, const FVector2D& B)
{
	const FVector2D NormalA = SafeNormal(FVector2D(P.Y - A.Y, A.X - P.X));
	const FVector2D NormalB = SafeNormal(FVector2D(B.Y - P.Y, P.X - B.X));
	const FVector2D Sum = NormalA + NormalB;
	FVector2D Miter;
	if (Sum.SizeSquared() > static_cast<double>(UE_SMALL_NUMBER))
	{
		Miter = SafeNormal(Sum);
	}
	else
	{
		// The path turns straight back (or has no length): the mean of the two edge headings.
		const FVector2D ToA = SafeNormal(A - P);
		const FVector2D ToB = SafeNormal(B - P);
		const float Alpha = static_cast<float>(FMath::Atan2(ToA.Y, ToA.X));
		const float Beta = static_cast<float>(FMath::Atan2(ToB.Y, ToB.X));
		const float Gamma = (Alpha + Beta) * 0.5f;
		Miter = FVector2D(FMath::Cos(Gamma), FMath::Sin(Gamma));
	}
	const double Along = SafeNormal(B - P) | Miter;
	const float Sine = static_cast<float>(std::sqrt(1.0 - Along * Along));
	// The sine is the part of the unit miter across the outgoing edge, so dividing by it makes
	// that part 1. On a fold-back it is near 0, or not a number if Along rounds past 1; both fail
	// the test and keep the length at 1.
	const float Scale = Sine > UE_SMALL_NUMBER ? 1.0f / Sine : 1.0f;
	Miter *= Scale;
	// The huge factor lets the miter's direction, not P's own side of the chord, decide the sign
	// below.
	const FVector2D Far = P + Miter * 10000000.0;
	if (((B - A) ^ (Far - A)) > 0.0)
	{
		Miter = -Miter;
	}
	return Miter;
}

FVector2D OffsetVertexByWallOffset(const FVector2D& P, const FVector2D& A, const FVector2D& B, EBFWallOffset WallOffset, float Distance)
{
	switch (WallOffset)
	{
	// With the corner A (0, 0), P (10, 0), B (10, 10) and Distance 2, Right gives (8, 2) and Left
	// (12, -2).
	case EBFWallOffset::Right:
		return P + GetMiterVector(P, A, B) * -Distance;
	case EBFWallOffset::Left:
		return P + GetMiterVector(P, A, B) * Distance;
	default:
		return P;
	}
}

uint32 HashUndirectedEdgeKey(const FGuid& EndA, const FGuid& EndB, const FGuid& Third)
{
	// Only the two ends are combined without regard to order; Third is mixed in separately because
	// it has a different role in the key.
	return HashCombine(GetTypeHashUnorderedPair(GetTypeHash(EndA), GetTypeHash(EndB)), GetTypeHash(Third));
}

} // namespace BFUtils2D
