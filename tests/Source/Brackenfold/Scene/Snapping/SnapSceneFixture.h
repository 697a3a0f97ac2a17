// A project for the snapping tests: one design option with a building of levels (given heights)
// on one key plan, placed on the option's canvas, a scripted snappable object on the same canvas,
// and cursors looking straight down from a perspective camera 1000 above the point under them.
#pragma once

#include "Platform/Core/Math/ProjectionMatrices.h"
#include "SnapTestObjects.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "tests/Support/ModelTestFixture.h"

#include <vector>

class FSnapSceneFixture : public FBFModelTestFixture
{
protected:
	explicit FSnapSceneFixture(const std::vector<float>& LevelHeights = {300.0f, 300.0f, 400.0f, 350.0f})
	{
		Option = Project()->AddDesignOption(nullptr);
		Building = MakeRegistered<UBFBuildingData>(Project());
		Project()->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		for (size_t Index = 0; Index < LevelHeights.size(); ++Index)
		{
			UBFLevelData* Level = Building->AddLevel("L" + std::to_string(Index), KeyPlan);
			Level->SetOverriddenLevelHeight(LevelHeights[Index]);
			Levels.push_back(Level);
		}
		Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		Scripted = MakeRegistered<USnapScriptedObject>(Option->Canvas);
		Option->Canvas->AddPlaceableData(Scripted);
		Project()->RestoreObjects();
	}

	UBFToolsManagerComponent* Tools() const { return Controller()->ToolsManager; }

	// The chain option, placement, level (the level at the index; none for -1).
	void FocusLevel(int32 Index)
	{
		std::vector<UBFFocusableDataObject*> Chain{Option, Placement};
		if (Index >= 0)
		{
			Chain.push_back(Levels[static_cast<size_t>(Index)]);
		}
		Tools()->FocusManager->SetNewFocusChain(Project(), Chain);
	}

	USnapScriptedTool* UseTool()
	{
		return Cast<USnapScriptedTool>(Tools()->BeginUsingTool(USnapScriptedTool::StaticClass(), FText()));
	}

	// The cursor on the plane at W, the camera 1000 above the point.
	static FBFCursorContext CursorAt(const FVector2D& Point, double PlaneW = 0.0)
	{
		FSceneViewProjectionData View;
		View.ViewOrigin = FVector(Point.X, Point.Y, PlaneW + 1000.0);
		View.ViewRotationMatrix = FMatrix(FPlane(0, 1, 0, 0), FPlane(1, 0, 0, 0), FPlane(0, 0, -1, 0), FPlane(0, 0, 0, 1));
		View.ProjectionMatrix = FReversedZPerspectiveMatrix(0.7853981633974483, 800.0, 600.0, 10.0);
		return FBFCursorContext(FVector2D(400, 300), FPlane(0, 0, 1, PlaneW), View.ViewOrigin, FVector(0, 0, -1), View, 90.0f, 800.0f, 600.0f);
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	std::vector<UBFLevelData*> Levels;
	UBFBuildingPlacementData* Placement = nullptr;
	USnapScriptedObject* Scripted = nullptr;
};
