// The running machine over a plan view about 6000 units wide (the select state's scene), with the
// mouse moved through the viewport client onto ground points, the select button clicked as named
// actions and the start-up zoom window passed. The plan's polylines are found again after an undo,
// which puts a copy of the project in place.
#pragma once

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FPlanViewScene : public FSelectStateScene
{
public:
	// The view centred on the ground point, the ground level in focus.
	explicit FPlanViewScene(const FVector2D& Centre = {1500.0, 500.0}, std::string_view Flags = {})
		: FSelectStateScene(Flags)
	{
		Control()->SetCameraMode(EBFCameraMode::Plan);
		Level = Levels[0];
		FocusLevel();
		FTransform Plan = Pawn()->GetActorTransform();
		Plan.SetTranslation(FVector(Centre.X, Centre.Y, Plan.GetTranslation().Z));
		Control()->SetModeTransform(EBFCameraMode::Plan, Plan);
		Pawn()->SetActorTransform(Plan);
		Pawn()->CameraComponent->OrthoWidth = 6000.0f;
		// Past the half second the tools manager counts as a camera zoom at the start.
		Frame(40);
	}

	using StateMachineScene::Press;
	using StateMachineScene::Release;

	FIntPoint PixelOver(const FVector2D& Ground)
	{
		const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
		EXPECT_TRUE(Pixel.has_value());
		return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))) : FIntPoint(0, 0);
	}
	// The mouse over the ground point, OffsetX pixels to the right.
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

	// An undo or a reverted step puts a copy of the project in place: the level is looked up again.
	void FindLevelAgain(const FGuid& LevelId)
	{
		Level = Project()->FindObjectByGuid<UBFLevelData>(LevelId);
		ASSERT_NE(Level, nullptr);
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
