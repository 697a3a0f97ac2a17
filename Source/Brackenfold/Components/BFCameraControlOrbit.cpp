// The orbit of the camera control component: the camera turns about the orbit pivot, with no
// pitch limit. Past the top the camera rolls over (roll 180) and horizontal motion turns the
// other way.
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Core/Math/Quat.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"

#include <cmath>

namespace
{
// A rotation whose roll is near 0 or 180 gets it exactly; a tilted one is rebuilt from the turned
// view direction with the roll's side kept.
FRotator NormaliseOrbitRoll(FRotator Turned, const FRotator& Current, const FQuat& Orbit)
{
	if (std::abs(std::abs(Turned.Roll) - 180.0) <= 1.0)
	{
		Turned.Roll = 180.0;
		return Turned;
	}
	if (std::abs(Turned.Roll) <= 1.0)
	{
		Turned.Roll = 0.0;
		return Turned;
	}
	const FRotator Direction = Orbit.RotateVector(Current.Vector()).Rotation();
	const double Side = std::abs(Current.Roll) > 90.0 ? 180.0 : 0.0;
	return FRotator(Direction.Pitch, Direction.Yaw - 180.0, Current.Roll < 0.0 ? -Side : Side);
}

// Upside down: the roll the orbit leaves past the top. Rotations are kept as quaternions, so the
// 180 read back may come out as -180 or a hair off.
bool IsUpsideDown(const FRotator& Rotation)
{
	return std::abs(std::abs(Rotation.Roll) - 180.0) <= 1e-6;
}
}

void UBFCameraControlComponent::OrbitCamera(const FVector2D& Mouse)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (IsPanPlaneUnset() || Pawn == nullptr)
	{
		return;
	}
	const double K = OrbitDegreesPerPixel;
	double YawDelta = K * (Mouse.X - ControlState.LastMousePosition.X);
	const double PitchDelta = K * (ControlState.LastMousePosition.Y - Mouse.Y);
	const FRotator Current = Pawn->GetActorRotation();
	if (IsUpsideDown(Current))
	{
		YawDelta = -YawDelta;
	}
	// Pitch about the camera's horizontal right axis, yaw about the world vertical.
	const FQuat Frame = FRotator(0.0, Current.Yaw, Current.Roll).Quaternion();
	const FQuat Orbit = Frame * FRotator(PitchDelta, YawDelta, 0.0).Quaternion() * Frame.Inverse();
	const FRotator Turned = NormaliseOrbitRoll((Orbit * Current.Quaternion()).Rotator(), Current, Orbit);
	Pawn->SetActorRotation(Turned);
	const FVector Pivot = ControlState.OrbitPivot;
	Pawn->SetActorLocation(Pivot + Orbit.RotateVector(Pawn->GetActorLocation() - Pivot));
	ControlState.LastMousePosition = Mouse;
	MarkAsChanged();
	BroadcastCameraMoved("UBFCameraControlComponent::OrbitCamera::OnCameraMoved");
}
