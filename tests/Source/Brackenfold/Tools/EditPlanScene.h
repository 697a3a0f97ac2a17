// The running machine over a plan view of the focused level (the select state's scene, the ground
// level focused, about 6000 units across centred on (1000, 500)), with the mouse moved through the
// viewport client onto plan points and the select button clicked as named actions.
#pragma once

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

class FEditPlanScene : public FSelectStateScene
{
public:
	FEditPlanScene()
	{
		Level = Levels[0];
		FocusLevel();
		Control()->SetCameraMode(EBFCameraMode::Plan);
		FTransform Plan = Pawn()->GetActorTransform();
		Plan.SetTranslation(FVector(1000.0, 500.0, Plan.GetTranslation().Z));
		Control()->SetModeTransform(EBFCameraMode::Plan, Plan);
		Pawn()->SetActorTransform(Plan);
		Pawn()->CameraComponent->OrthoWidth = 6000.0f;
		// Past the half second the tools manager counts as a camera zoom at the start.
		Frame(40);
	}

	FIntPoint PixelOver(const FVector2D& Ground)
	{
		const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
		EXPECT_TRUE(Pixel.has_value());
		return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))) : FIntPoint(0, 0);
	}
	void MoveOver(const FVector2D& Ground) { MoveMouse(PixelOver(Ground).X, PixelOver(Ground).Y); }
	void Press() { Action(BFInputActions::SelectExclusive, IE_Pressed); }
	void Release() { Action(BFInputActions::SelectExclusive, IE_Released); }
	void Click()
	{
		Press();
		Release();
	}
	void ClickAt(const FVector2D& Ground)
	{
		MoveOver(Ground);
		Click();
	}

	static std::string Describe(const UBFPolyLineData* Polyline)
	{
		std::string Text;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Text += "(" + std::to_string(std::lround(Node->GetNodeCoords().X)) + ", " + std::to_string(std::lround(Node->GetNodeCoords().Y)) + ") ";
		}
		return Text;
	}
	// The live polylines of the role in the project (which an undo replaces), each listed in its
	// key plan.
	std::vector<UBFPolyLineData*> Lines(const UClass* Role) const
	{
		std::vector<UObject*> Inners;
		GetObjectsWithOuter(Project(), Inners, /*bIncludeNestedObjects=*/true);
		std::vector<UBFPolyLineData*> Found;
		for (UObject* Object : Inners)
		{
			auto* Polyline = Cast<UBFPolyLineData>(Object);
			const auto* Plan = Polyline != nullptr ? Cast<UBFKeyPlanData>(Polyline->GetOuter()) : nullptr;
			if (Plan != nullptr && IsValid(Polyline) && !Polyline->IsBeingDeleted() && Polyline->NumNodes() > 0
				&& Plan->KeyplanItems.Contains(Polyline) && Polyline->GetRoleComponent() != nullptr && Polyline->GetRoleComponent()->IsA(Role))
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}
};
