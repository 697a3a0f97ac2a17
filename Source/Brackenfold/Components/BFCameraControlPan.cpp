// The pans of the camera control component: the drag that keeps the grabbed point under the
// cursor, the plan view's keyboard steps, and first-person turning and walking.
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <cmath>

void UBFCameraControlComponent::PanCamera(const FVector2D& Mouse)
{
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (IsPanPlaneUnset() || Pawn == nullptr)
	{
		return;
	}
	const APlayerController* Controller = GetPlayerController();
	FVector Origin;
	FVector Direction;
	if (Controller != nullptr && Controller->DeprojectScreenPositionToWorld(Mouse.X, Mouse.Y, Origin, Direction))
	{
		if (const std::optional<FVector> Hit = IntersectPanPlane(Origin, Direction))
		{
			// The ray is cast from where the camera stands now, and the gap back to the anchor is
			// added to the camera: anchor X 100 and hit X 130 move it by -30. PanAnchor is left as
			// it was, so each step aims at the same grabbed point and errors do not build up.
			Pawn->AddActorWorldOffset(ControlState.PanAnchor - *Hit);
		}
	}
	MarkAsChanged();
	BroadcastCameraMoved("UBFCameraControlComponent::PanCamera::OnCameraMoved");
}

void UBFCameraControlComponent::PerformOrthographicOrdinalPan(EBFOrdinalPanDirection Direction)
{
	if (ControlState.CameraMode != EBFCameraMode::Plan)
	{
		return;
	}
	ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	const std::optional<FIntPoint> Viewport = GetViewportSize();
	if (!Viewport)
	{
		// Without a viewport there is no visible height to step by.
		return;
	}
	const float Aspect = static_cast<float>(Viewport->X) / static_cast<float>(Viewport->Y);
	// An ortho width of 1600 in a 1920 by 1080 viewport shows a height of 900, so a step is 450.
	// Left and Right use this same half height, not half the width.
	const float VisibleHeight = GetOrthoWidth() / Aspect;
	FVector Step(0.0, 0.0, 0.0);
	switch (Direction)
	{
	case EBFOrdinalPanDirection::Up: Step = Pawn->GetActorUpVector(); break;
	case EBFOrdinalPanDirection::Down: Step = -Pawn->GetActorUpVector(); break;
	case EBFOrdinalPanDirection::Left: Step = -Pawn->GetActorRightVector(); break;
	case EBFOrdinalPanDirection::Right: Step = Pawn->GetActorRightVector(); break;
	}
	Pawn->AddActorWorldOffset(Step * (VisibleHeight * 0.5));
	MarkAsChanged();
	BroadcastCameraMoved("UBFCameraControlComponent::PerformOrthographicOrdinalPan::OnCameraMoved");
}

void UBFCameraControlComponent::ExecuteFirstPersonCameraRotation(ABFCameraPawn* Pawn)
{
	const APlayerController* Controller = Pawn != nullptr ? Pawn->GetController<APlayerController>() : nullptr;
	float MouseX = 0.0f;
	float MouseY = 0.0f;
	// Without a viewport the centre would come out as (0, 0), and the whole mouse position would
	// be read as motion.
	if (Controller == nullptr || !Controller->GetMousePosition(MouseX, MouseY) || !GetViewportSize())
	{
		return;
	}
	const FIntPoint Center = GetViewportCenter();
	const float DeltaX = MouseX - static_cast<float>(Center.X);
	const float DeltaY = MouseY - static_cast<float>(Center.Y);
	if (std::abs(DeltaX) < 1.0f && std::abs(DeltaY) < 1.0f)
	{
		return;
	}
	const FRotator Current = Pawn->GetActorRotation();
	const float K = OrbitDegreesPerPixel;
	// Screen Y grows downwards, hence the minus. From pitch 80, 100 pixels up at 0.2 degrees each
	// would give 100; it is held at 89, short of the vertical, where yaw and roll can no longer be
	// told apart.
	const float Pitch = std::clamp(static_cast<float>(Current.Pitch) - K * DeltaY, -89.0f, 89.0f);
	const float Yaw = static_cast<float>(Current.Yaw) + K * DeltaX;
	Pawn->SetActorRotation(FRotator(Pitch, Yaw, 0.0));
	BroadcastCameraMoved("UBFCameraControlComponent::ExecuteFirstPersonCameraRotation::OnCameraMoved");
	// Uses up the offset just applied; left in place, it would turn the camera again on the next
	// tick.
	CenterMouseCursor();
}

void UBFCameraControlComponent::AddFirstPersonMovement(FVector2D& Input, bool bSlow)
{
	const ABFCameraPawn* Pawn = GetCameraPawn();
	if (Pawn == nullptr)
	{
		return;
	}
	Input.X = std::clamp(Input.X, -1.0, 1.0);
	Input.Y = std::clamp(Input.Y, -1.0, 1.0);
	const double Speed = bSlow ? 20.0 : 40.0;
	// A fast full step forward queues 40 units, and two such calls before a tick queue 80. The
	// direction is that of the view at the time of the call.
	PendingMoveOffset += (Pawn->GetActorForwardVector() * Input.X + Pawn->GetActorRightVector() * Input.Y) * Speed;
	ControlState.CameraInteraction = EBFCameraInteraction::FirstPerson;
}
