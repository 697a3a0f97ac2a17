// A project for the tool tests: one design option with a building placed on its canvas, whose
// level (at a given height) is the focus tip; polylines are added to the level's key plan. The
// tools manager's status texts are written down as "left <text>" and "tooltip <text>".
#pragma once

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "tests/Support/ModelTestFixture.h"

#include <string>
#include <vector>

class FToolSceneFixture : public FBFModelTestFixture
{
protected:
	explicit FToolSceneFixture(float LevelElevation = 0.0f)
	{
		Option = Project()->AddDesignOption(nullptr);
		Building = MakeRegistered<UBFBuildingData>(Project());
		Project()->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		if (LevelElevation > 0.0f)
		{
			Building->AddLevel("Below", KeyPlan)->SetOverriddenLevelHeight(LevelElevation);
		}
		Level = Building->AddLevel("Focused", KeyPlan);
		Level->SetOverriddenLevelHeight(300.0f);
		Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		Project()->RestoreObjects();
		// The project's visibility state, which the spatial queries read the visible layers from.
		Tools()->FocusManager->ResetFocusForDefaultProject(Project());
		FocusLevel();
		Tools()->LeftStatusTextDelegate.Delegate.BindLambda([this](const FText& Text) { Texts.push_back("left " + Text.ToString()); });
		Tools()->ToolTipTextDelegate.Delegate.BindLambda([this](const FText& Text) { Texts.push_back("tooltip " + Text.ToString()); });
	}

	UBFToolsManagerComponent* Tools() const { return Controller()->ToolsManager; }
	UBFSelectionData* Selection() const { return Tools()->SelectionData; }
	UBFDesignCanvas* Canvas() const { return Option->Canvas; }

	void FocusLevel() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option, Placement, Level}); }
	void FocusOption() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option}); }
	void FocusPlacement() { Tools()->FocusManager->SetNewFocusChain(Project(), {Option, Placement}); }

	// The tool made active and started with a cursor at the origin.
	template <typename ToolType> ToolType* Start()
	{
		ToolType* Tool = Cast<ToolType>(Tools()->BeginUsingTool(ToolType::StaticClass(), FText()));
		Tools()->StartActiveTool(FBFCursorContext());
		return Tool;
	}

	// An open line through the points in the level's key plan.
	UBFPolyLineData* Line(
		const std::vector<FVector2D>& Points, const UClass* Role = UBFSpatialPolylineRole::StaticClass(), bool bClosed = false)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, Role, bClosed, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	UBFNodeData* Node(const UBFPolyLineData* Polyline, int32 Index) const { return Polyline->GetNodes()[static_cast<size_t>(Index)]; }

	// The key of the segment from the node at the index to the next one, under the level.
	FBFSelectionKey SegmentKey(UBFPolyLineData* Polyline, int32 Index) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Polyline;
		Key.SubObject1 = Node(Polyline, Index);
		Key.SubObject2 = Node(Polyline, (Index + 1) % Polyline->NumNodes());
		Key.SubObjIndex1 = Index;
		Key.SubObjIndex2 = (Index + 1) % Polyline->NumNodes();
		Key.KeyType = EBFSelectionKeyType::LineSegment;
		Key.ParentHierarchy = {KeyPlan, Level, Placement, Option->Canvas};
		return Key;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	UBFLevelData* Level = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
	std::vector<std::string> Texts;
};
