/*
 * Connects rotators with quaternions, matrices and direction vectors. Inversion goes through a
 * quaternion, vector rotation through a rotation matrix, and a direction's quaternion through its
 * yaw and pitch.
 */
#include "Platform/Core/Math/Rotator.h"

#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/RotationMatrix.h"

#include <cmath>

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FRotator FRotator::GetInverse() const
{
	// Negating the three angles would not do in general, because the inverse must also undo them
	// in the opposite order. The conjugate is enough since the quaternion built from angles has
	// unit length.
	return Quaternion().Inverse().Rotator();
}

FVector FRotator::Vector() const
{
	const double PitchRad = FMath::DegreesToRadians(std::fmod(Pitch, 360.0));
	const double YawRad = FMath::DegreesToRadians(std::fmod(Yaw, 360.0));
	const double CP = std::cos(PitchRad);
	const double SP = std::sin(PitchRad);
	const double CY = std::cos(YawRad);
	const double SY = std::sin(YawRad);
	// Roll plays no part, as it turns about this very direction.
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	return FQuat(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FVector(FRotationMatrix(*this).TransformVector(V));
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The rows are orthonormal, so the transpose is the inverse.
	return FVector(FRotationMatrix(*this).GetTransposed().TransformVector(V));
}

template<typename T>
FRotator TVector<T>::Rotation() const
{
	return ToOrientationRotator();
}

template<typename T>
FRotator TVector<T>::ToOrientationRotator() const
{
	const double DX = static_cast<double>(X);
	const double DY = static_cast<double>(Y);
	const double DZ = static_cast<double>(Z);
	FRotator Result;
	Result.Yaw = FMath::RadiansToDegrees(FMath::Atan2(DY, DX));
	// The square root is never negative, so pitch stays within -90 to 90. (0, 3, 4) gives yaw 90
	// and pitch about 53.13.
	Result.Pitch = FMath::RadiansToDegrees(FMath::Atan2(DZ, std::sqrt(DX * DX + DY * DY)));
	Result.Roll = 0.0;
	return Result;
}

template<typename T>
FQuat TVector<T>::ToOrientationQuat() const
{
	return ToOrientationRotator().Quaternion();
}

// The template bodies are in this .cpp, so another element type needs its own instantiations here
// to link.
template FRotator TVector<double>::Rotation() const;
template FRotator TVector<float>::Rotation() const;
template FRotator TVector<double>::ToOrientationRotator() const;
template FRotator TVector<float>::ToOrientationRotator() const;
template FQuat TVector<double>::ToOrientationQuat() const;
template FQuat TVector<float>::ToOrientationQuat() const;
