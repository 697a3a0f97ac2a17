// The select tool in the running application: a test state starts it and binds the select button
// as the workspace select state will; the mouse moved through the viewport client hovers a
// segment, a press and a release select it and show its length widgets (which follow the walls
// moved and added between two clicks), and a press dragged 4 pixels announces a drag of the
// hovered segment on every trace.
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "StateMachineScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A workspace state that rests on the select tool, with the select button bound as the workspace
// select state binds it.
class UToolsTestSelectingState : public UToolsTestWorkspaceState
{
	DECLARE_CLASS(UToolsTestSelectingState, UToolsTestWorkspaceState)

public:
	// The base class goes first. The tool is then begun and started with the controller's last
	// trace, so it has a cursor position before the mouse moves. Press and release share one
	// handler, told apart by the bool bound as the last argument.
	void BeforeActive() override
	{
		Super::BeforeActive();
		UBFToolsManagerComponent* Tools = GetToolsManager();
		Tools->BeginUsingTool(UBFSelectTool::StaticClass(), FText());
		Tools->StartActiveTool(GetBFPlayerController()->LastMouseTrace);
		UInputComponent* Input = GetInputComponent();
		Input->BindAction(BFInputActions::SelectExclusive, IE_Pressed, this, &ThisClass::HandleSelect, true);
		Input->BindAction(BFInputActions::SelectExclusive, IE_Released, this, &ThisClass::HandleSelect, false);
	}

	void HandleSelect(bool bPressed)
	{
		// Looked up on every event and not stored, because another tool may be active by then; in
		// that case the button does nothing here.
		UBFSelectTool* Tool = Cast<UBFSelectTool>(GetToolsManager()->ActiveTool.Get());
		if (Tool == nullptr)
		{
			return;
		}
		if (bPressed)
		{
			Tool->HandleSelectPressed(EBFSelectionMode::Exclusive);
		}
		else
		{
			Tool->HandleSelectReleased();
		}
	}
};

IMPLEMENT_CLASS(UToolsTestSelectingState, "/Script/BrackenfoldTests") {}

namespace
{
	// Sets up a building with two parallel walls and sends real mouse input to the select tool,
	// while two counters record the drags it announces. A constructor cannot hold a fatal
	// assertion, so a failed cast leaves Tool null and each test checks it first.
	class SelectToolEndToEnd : public StateMachineScene
	{
	protected:
		SelectToolEndToEnd()
		{
			Machine()->StateAliases.Empty();
			Machine()->StateAliases.Add("Main", UToolsTestSelectingState::StaticClass());
			Frame(2);
			Control()->SetCameraMode(EBFCameraMode::Plan);
			UBFProjectData* Project = Owner()->ProjectData;
			UBFTopLevelDesignOptionData* Option = Project->DesignOptions[0];
			UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
			Project->RegisterCreatedObject(Building);
			Project->BuildingDesigns.emplace_back(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			UBFLevelData* Level = Building->AddLevel("Ground", KeyPlan);
			UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
			Project->RegisterCreatedObject(Placement);
			Placement->BuildingDesign = Building;
			Option->Canvas->AddPlaceableData(Placement);
			// Both walls must be in the key plan before the objects are restored and the level is
			// focused, because Wall() does no binding of its own. Selected lies on y = 0 and South
			// runs parallel to it 200 units away, over the same x range.
			Selected = Wall({{-300, 0}, {300, 0}});
			South = Wall({{-300, -200}, {300, -200}});
			Project->RestoreObjects();
			Tools()->FocusManager->SetNewFocusChain(Project, {Option, Placement, Level});
			Frame();
			Tool = Cast<UBFSelectTool>(Tools()->ActiveTool.Get());
			if (Tool != nullptr)
			{
				// Counts only and changes no state, so the tool stays active and keeps announcing
				// while the drag goes on.
				Tool->OnDragHoveredStarted.AddLambda([this](FBFCursorContext) { ++HoveredDrags; });
				Tool->OnDragSelectStarted.AddLambda([this](FBFCursorContext, EBFSelectionMode) { ++SelectDrags; });
			}
		}

		UBFPolyLineData* Wall(const std::vector<FVector2D>& Points)
		{
			UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
			KeyPlan->KeyplanItems.Add(Polyline);
			return Polyline;
		}

		// The pixel over the ground point.
		FIntPoint PixelOver(const FVector2D& Ground)
		{
			// The trace through the middle of the view supplies a context that can project a world
			// point back to the screen. Either step can come up empty.
			const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
			const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
			// A fatal assertion is not possible in a function that returns a value. The failure is
			// recorded and (0, 0) returned, so an empty optional is never read.
			EXPECT_TRUE(Pixel.has_value());
			// Rounds to the nearest pixel; a plain cast would cut 412.7 down to 412 instead of
			// giving 413.
			return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y)))
						 : FIntPoint(0, 0);
		}

		UBFSelectionData* Selection() const { return Tools()->SelectionData; }

		UObject* HoveredObject() const
		{
			FBFSelectionKey Key;
			// Null when nothing is hovered, so a test can compare the result directly.
			return Selection()->GetFirstHoveredKey(Key) ? Key.MainObject.Get() : nullptr;
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFPolyLineData* Selected = nullptr;
		UBFPolyLineData* South = nullptr;
		UBFSelectTool* Tool = nullptr;
		int32 HoveredDrags = 0;
		int32 SelectDrags = 0;
	};
}

TEST_F(SelectToolEndToEnd, TheMouseHoversASegmentAClickSelectsItAndADragAnnouncesItself)
{
	ASSERT_NE(Tool, nullptr);
	// Two units beside the wall on y = 0, and inside its x range of -300 to 300, so the hover has
	// to come from nearness and not from an exact hit.
	const FIntPoint Over = PixelOver(FVector2D(100, 2));
	MoveMouse(Over.X, Over.Y);
	EXPECT_EQ(HoveredObject(), Selected) << "hovered through the viewport client";

	Press(EKeys::LeftMouseButton);
	EXPECT_TRUE(Tool->IsSelectPressed());
	Release(EKeys::LeftMouseButton);
	EXPECT_FALSE(Tool->IsSelectPressed());
	const std::vector<FBFSelectionKey> Keys = Selection()->GetSelectedKeys();
	// Fatal, because the next line reads the first element.
	ASSERT_EQ(Keys.size(), 1u);
	EXPECT_EQ(Keys[0].MainObject, Selected);
	ASSERT_EQ(Tool->GetLengthWidgets().size(), 1u) << "one parallel line, to the south";
	const UBFPolyLineData* Widget = Tool->GetLengthWidgets()[0].Get();
	ASSERT_NE(Widget, nullptr);
	// A widget's first node sits on the selected wall and its second on the wall it measures to,
	// here from y = 0 to y = -200.
	EXPECT_NEAR(Widget->GetNodes()[0]->GetNodeCoords().Y, 0.0, 1e-6);
	EXPECT_NEAR(Widget->GetNodes()[1]->GetNodeCoords().Y, -200.0, 1e-6);

	Press(EKeys::LeftMouseButton);
	// The press alone starts no drag. The sum also shows that the click before it started none of
	// either kind.
	EXPECT_EQ(HoveredDrags + SelectDrags, 0);
	// Four pixels from the press is past the threshold. The next move, to 5, is measured from the
	// same press point and not from this one.
	MoveMouse(Over.X + 4, Over.Y);
	EXPECT_EQ(HoveredDrags, 1) << "once for the trace beyond the threshold";
	MoveMouse(Over.X + 5, Over.Y);
	EXPECT_EQ(HoveredDrags, 2) << "and once more for the next";
	EXPECT_EQ(SelectDrags, 0);
	Release(EKeys::LeftMouseButton);
}

// The widgets of one click leave the spatial cache as it is; a wall moved and one added before the
// next click are where that click's widgets end.
TEST_F(SelectToolEndToEnd, LengthWidgetsOfTheNextClickReachWallsMovedAndAddedMeanwhile)
{
	ASSERT_NE(Tool, nullptr);
	const FIntPoint Over = PixelOver(FVector2D(100, 2));
	MoveMouse(Over.X, Over.Y);
	Press(EKeys::LeftMouseButton);
	Release(EKeys::LeftMouseButton);
	ASSERT_EQ(Tool->GetLengthWidgets().size(), 1u);

	// Both nodes move by the same amount, so the wall stays parallel and ends up at y = -200 - 150
	// = -350.
	for (const TObjectPtr<UBFNodeData>& Node : South->GetNodes())
	{
		Node->SetNodeCoords(Node->GetNodeCoords() - FVector2D(0.0, 150.0));
	}
	// Lies on the other side of the selected wall, where there was nothing to measure to during
	// the first click.
	Wall({{-300, 120}, {300, 120}});
	Frame();
	// The mouse has not moved since the first click, so this one lands on the same pixel over the
	// same wall.
	Press(EKeys::LeftMouseButton);
	Release(EKeys::LeftMouseButton);
	std::vector<double> Reached;
	for (const TWeakObjectPtr<UBFPolyLineData>& Widget : Tool->GetLengthWidgets())
	{
		ASSERT_NE(Widget.Get(), nullptr);
		EXPECT_NEAR(Widget->GetNodes()[0]->GetNodeCoords().Y, 0.0, 1e-6) << "from the selected wall";
		Reached.push_back(Widget->GetNodes()[1]->GetNodeCoords().Y);
	}
	// The order in which the tool lists its widgets is not part of the test; sorting puts the
	// southern end, -350, before the northern one, 120.
	std::sort(Reached.begin(), Reached.end());
	ASSERT_EQ(Reached.size(), 2u) << "a wall on either side";
	EXPECT_NEAR(Reached[0], -350.0, 1e-6) << "the moved wall";
	EXPECT_NEAR(Reached[1], 120.0, 1e-6) << "the added wall";
}
