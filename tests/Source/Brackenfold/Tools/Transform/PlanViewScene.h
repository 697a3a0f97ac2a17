// The running machine over a plan view about 6000 units wide centred on (1500, 500), with the mouse
// moved through the viewport client onto ground points and the start-up zoom window passed.
#pragma once

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <cmath>
#include <optional>
#include <string_view>

class FPlanViewScene : public FSelectStateScene
{
public:
	explicit FPlanViewScene(std::string_view Flags = {})
		: FSelectStateScene(Flags)
	{
		Control()->SetCameraMode(EBFCameraMode::Plan);
		FTransform Plan = Pawn()->GetActorTransform();
		Plan.SetTranslation(FVector(1500.0, 500.0, Plan.GetTranslation().Z));
		Control()->SetModeTransform(EBFCameraMode::Plan, Plan);
		Pawn()->SetActorTransform(Plan);
		Pawn()->CameraComponent->OrthoWidth = 6000.0f;
		Frame(40);
	}

	FIntPoint PixelOver(const FVector2D& Ground)
	{
		const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
		EXPECT_TRUE(Pixel.has_value());
		return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))) : FIntPoint(0, 0);
	}
	void MoveOver(const FVector2D& Ground, int32 OffsetX = 0)
	{
		const FIntPoint Pixel = PixelOver(Ground);
		MoveMouse(Pixel.X + OffsetX, Pixel.Y);
	}
	// The controller's trace under the pixel over the ground point.
	FBFCursorContext TraceOver(const FVector2D& Ground)
	{
		const FIntPoint Pixel = PixelOver(Ground);
		const std::optional<FBFCursorContext> Trace = Controller->TraceUnderScreenPosition(FVector2D(Pixel.X, Pixel.Y));
		EXPECT_TRUE(Trace.has_value());
		return Trace.value_or(FBFCursorContext());
	}
	void Click()
	{
		Action(BFInputActions::SelectExclusive, IE_Pressed);
		Action(BFInputActions::SelectExclusive, IE_Released);
	}
};
