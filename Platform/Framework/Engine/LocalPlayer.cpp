/*
 * Works out the player's camera and turns it into the matrices a scene is drawn with.
 * GetProjectionData starts from a default view, lets GetViewPoint fill it from the pawn or
 * controller, then builds the rotation and projection for the viewport's current size. All its
 * checks come before the first write, so a false result leaves the output untouched.
 */
#include "Platform/Framework/Engine/LocalPlayer.h"

#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Core/Math/ProjectionMatrices.h"
#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>
#include <numbers>

void ULocalPlayer::GetViewPoint(FMinimalViewInfo& OutViewInfo) const
{
	const AActor* ViewTarget = PlayerController ? static_cast<const AActor*>(PlayerController->GetPawn()) : nullptr;
	if (ViewTarget == nullptr)
	{
		ViewTarget = PlayerController.Get();
	}
	if (ViewTarget == nullptr)
	{
		// Without a controller the caller's view stays as it was.
		return;
	}
	if (const UCameraComponent* Camera = ViewTarget->FindComponentByClass<UCameraComponent>())
	{
		Camera->GetCameraView(0.0f, OutViewInfo);
		return;
	}
	// Only place and turn are written; field of view, clip planes and the rest keep the caller's
	// values.
	OutViewInfo.Location = ViewTarget->GetActorLocation();
	OutViewInfo.Rotation = ViewTarget->GetActorRotation();
}

bool ULocalPlayer::GetProjectionData(const FViewport* Viewport, FSceneViewProjectionData& ProjectionData, int32 StereoViewIndex) const
{
	(void)StereoViewIndex;
	if (Viewport == nullptr || PlayerController == nullptr)
	{
		return false;
	}
	const FIntPoint Size = Viewport->GetSizeXY();
	// An empty side would also make the aspect ratio below zero or a division by zero.
	if (Size.X <= 0 || Size.Y <= 0)
	{
		return false;
	}
	FMinimalViewInfo View;
	GetViewPoint(View);

	// View space has X right, Y up and Z forward; world space X forward, Y right and Z up.
	const FMatrix WorldToViewAxes(FPlane(0, 0, 1, 0), FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 0, 1));
	ProjectionData.ViewOrigin = View.Location;
	// The rotation holds no translation; the place travels apart in ViewOrigin. The axis matrix
	// maps world forward (1, 0, 0) to its first row, view forward (0, 0, 1).
	ProjectionData.ViewRotationMatrix = FInverseRotationMatrix(View.Rotation) * WorldToViewAxes;
	ProjectionData.ViewRect = FIntRect(0, 0, Size.X, Size.Y);
	ProjectionData.ConstrainedViewRect = ProjectionData.ViewRect;

	const double Aspect = static_cast<double>(Size.X) / static_cast<double>(Size.Y);
	if (View.ProjectionMode == ECameraProjectionMode::Orthographic)
	{
		const double HalfWidth = View.OrthoWidth / 2.0;
		// The width is fixed and the height follows the viewport: 512 units at 1920 by 1080 give
		// halves of 256 and 144.
		const double HalfHeight = HalfWidth / Aspect;
		const double Near = View.OrthoNearClipPlane;
		const double Far = View.OrthoFarClipPlane;
		// Equal planes would divide by zero, so they use a scale of 1.
		const double ZScale = Far != Near ? 1.0 / (Far - Near) : 1.0;
		ProjectionData.ProjectionMatrix = FReversedZOrthoMatrix(HalfWidth, HalfHeight, ZScale, -Near);
	}
	else
	{
		// Halves the angle and converts it to radians in one step: 90 degrees become pi / 4. The
		// floor keeps the angle above zero.
		const double HalfFOV = std::max(0.001f, View.FOV) * std::numbers::pi / 360.0;
		// Zero counts as unset too, like the default of -1, and gives 10 units.
		const double Near = View.PerspectiveNearClipPlane > 0.0f ? View.PerspectiveNearClipPlane : NearClippingPlane;
		ProjectionData.ProjectionMatrix = FReversedZPerspectiveMatrix(HalfFOV, HalfFOV, 1.0, Aspect, Near, Near);
	}
	return true;
}

IMPLEMENT_CLASS(ULocalPlayer, "/Script/Engine")
{
	Class.Flags(CLASS_Transient);
	Class.Property("ViewportClient", &ThisClass::ViewportClient, CPF_Transient);
	Class.Property("PlayerController", &ThisClass::PlayerController, CPF_Transient);
}
