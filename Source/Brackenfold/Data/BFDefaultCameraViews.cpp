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

	// The document keeps transforms at single precision: the defaults are single-precision values, so
	// that a project's views read back from its document equal them.
	FTransform AtSinglePrecision(const FTransform& Transform)
	{
		const auto Round = [](double Value) { return static_cast<double>(static_cast<float>(Value)); };
		const FVector T = Transform.GetTranslation();
		const FQuat R = Transform.GetRotation();
		return FTransform(FQuat(Round(R.X), Round(R.Y), Round(R.Z), Round(R.W)), FVector(Round(T.X), Round(T.Y), Round(T.Z)));
	}
}

FBFProjectCameraViews BFDefaultCameraViews::Make()
{
	const double Centre = BFDefaultSite::Side / 2.0;
	const double Back = PerspectiveGroundDistance / std::numbers::sqrt2;
	const double Pitch = -std::atan2(PerspectiveHeight, PerspectiveGroundDistance) * 180.0 / std::numbers::pi;
	const FTransform Perspective =
		AtSinglePrecision(FTransform(FRotator(Pitch, 45.0, 0.0), FVector(Centre - Back, Centre - Back, PerspectiveHeight)));

	FBFProjectCameraViews Views;
	Views.CameraSettings.OrthoWidth = PlanWidth;
	Views.PerspectiveCameraTransform = Perspective;
	// Only where the plan camera stands: entering the plan view turns it to look straight down.
	Views.PlanCameraTransform = FTransform(FVector(Centre, Centre, PlanHeight));
	Views.ParallelCameraTransform = Perspective;
	return Views;
}
