// FRotator: Euler angles in degrees. Pitch turns the forward axis +X up towards +Z, Yaw turns
// +X towards +Y about +Z, Roll turns +Y towards -Z about the forward axis. The rotation applies
// roll first, then pitch, then yaw. As an Euler vector it is (X = Roll, Y = Pitch, Z = Yaw).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFormat.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"

#include <cmath>
#include <string>

struct FRotator
{
	double Pitch = 0;
	double Yaw = 0;
	double Roll = 0;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit constexpr FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	explicit FRotator(const FQuat& Quat);

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	constexpr FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	constexpr FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	constexpr FRotator& operator*=(double Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	// Angles compared after bringing their differences into (-180, 180].
	bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}
	bool IsZero() const { return ClampAxis(Pitch) == 0.0 && ClampAxis(Yaw) == 0.0 && ClampAxis(Roll) == 0.0; }
	bool ContainsNaN() const { return !std::isfinite(Pitch) || !std::isfinite(Yaw) || !std::isfinite(Roll); }

	constexpr FRotator Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	// An angle brought into [0, 360).
	static double ClampAxis(double Angle)
	{
		Angle = std::fmod(Angle, 360.0);
		if (Angle < 0.0)
		{
			Angle += 360.0;
		}
		return Angle;
	}
	// An angle brought into (-180, 180].
	static double NormalizeAxis(double Angle)
	{
		Angle = ClampAxis(Angle);
		if (Angle > 180.0)
		{
			Angle -= 360.0;
		}
		return Angle;
	}

	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	FRotator GetNormalized() const { return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)); }
	FRotator GetDenormalized() const { return Clamp(); }
	void Normalize() { *this = GetNormalized(); }
	FRotator GridSnap(const FRotator& RotGrid) const
	{
		return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
	}
	double GetManhattanDistance(const FRotator& R) const
	{
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) + FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) + FMath::Abs(NormalizeAxis(Roll - R.Roll));
	}

	// The rotation that undoes this one.
	FRotator GetInverse() const;
	// The forward direction (cos P cos Y, cos P sin Y, sin P).
	FVector Vector() const;
	FQuat Quaternion() const;
	// (Roll, Pitch, Yaw).
	constexpr FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	static constexpr FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	std::string ToString() const { return BFMathFormat("P=%f Y=%f R=%f", Pitch, Yaw, Roll); }
};

inline constexpr FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);

inline constexpr uint32 GetTypeHash(const FRotator& R)
{
	return FMathHash::Combine(FMathHash::Combine(FMathHash::OfReal(R.Pitch), FMathHash::OfReal(R.Yaw)), FMathHash::OfReal(R.Roll));
}
