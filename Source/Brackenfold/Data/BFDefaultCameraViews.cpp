#include "Source/Brackenfold/Data/BFDefaultCameraViews.h"

#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Rotator.h"
#include "Source/Brackenfold/Data/BFDefaultSite.h"

#include <cmath>
#include <numbers>

namespace
{
	// How far the perspective stands back from the site's centre, along the ground and up.
	constexpr double PerspectiveGroundDistance = 9000.0;
	constexpr double PerspectiveHeight = 6000.0;
	// The plan camera's height above the ground (the plan view keeps it above a focused level's top).
	constexpr double PlanHeight = 10000.0;
	// The plan view's width: the site and a margin around it.
	constexpr float PlanWidth = 12000.0f;

	// A project file keeps transforms in single precision: views made of values it can hold come
	// back from a save and an open unchanged.
	FTransform InStoredPrecision(const FQuat& Rotation, const FVector& Translation)
	{
		const auto Round = [](double Value) { return static_cast<double>(static_cast<float>(Value)); };
		return FTransform(FQuat(Round(Rotation.X), Round(Rotation.Y), Round(Rotation.Z), Round(Rotation.W)),
			FVector(Round(Translation.X), Round(Translation.Y), Round(Translation.Z)));
	}
}

FBFProjectCameraViews BFDefaultCameraViews::Make()
{
	const double Centre = BFDefaultSite::Side / 2.0;
	const double Back = PerspectiveGroundDistance / std::numbers::sqrt2;
	const double Pitch = -std::atan2(PerspectiveHeight, PerspectiveGroundDistance) * 180.0 / std::numbers::pi;
	const FTransform Perspective =
		InStoredPrecision(FRotator(Pitch, 45.0, 0.0).Quaternion(), FVector(Centre - Back, Centre - Back, PerspectiveHeight));

	FBFProjectCameraViews Views;
	Views.CameraSettings.OrthoWidth = PlanWidth;
	Views.PerspectiveCameraTransform = Perspective;
	// The rotation every plan view is given: straight down, north up.
	Views.PlanCameraTransform = InStoredPrecision(
		FQuat(0.0, -std::numbers::sqrt2 / 2.0, 0.0, -std::numbers::sqrt2 / 2.0), FVector(Centre, Centre, PlanHeight));
	Views.ParallelCameraTransform = Perspective;
	return Views;
}
