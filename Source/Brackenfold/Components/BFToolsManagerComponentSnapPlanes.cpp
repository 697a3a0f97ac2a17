// The snap plane context of the tools manager: the planes a snap evaluation searches (the cursor's,
// the focused level's bottom and top, or the tool's custom plane) and the heights of the focused
// level and of its reference levels for the plumb-bob lines.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <algorithm>

namespace
{
FPlane Horizontal(double Height) { return FPlane(0.0, 0.0, 1.0, Height); }

int32 IndexOfLevel(const std::vector<TObjectPtr<UBFLevelData>>& Levels, const UBFLevelData* Level)
{
	const auto Found = std::find(Levels.begin(), Levels.end(), Level);
	return Level != nullptr && Found != Levels.end() ? static_cast<int32>(Found - Levels.begin()) : -1;
}

// The reference levels of the focused placement set the heights below the focused level's bottom
// and above its top. A reference that does not resolve to a level of the building is skipped, and
// with the focused level missing from the building there is nothing to compare with.
void ApplyReferenceLevels(FBFSnapPlaneContext& Context, const UBFBuildingPlacementData& Placement, UBFBuildingData& Building,
	const UBFLevelData& Focused, const UBFProjectData* Project)
{
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building.GetLevels();
	const int32 FocusedIndex = IndexOfLevel(Levels, &Focused);
	if (FocusedIndex < 0)
	{
		return;
	}
	for (const FBFDataObjectKey& Reference : Placement.ReferenceLevels)
	{
		const UBFLevelData* Level = Cast<UBFLevelData>(BFDataUtils::FindObjectByGuid(Project, Reference.GetId(), UBFLevelData::StaticClass()));
		const int32 Index = IndexOfLevel(Levels, Level);
		if (Index < 0)
		{
			continue;
		}
		const float Elevation = Building.GetLevelElevation(FBFDataObjectKey(Level->GetObjectId()));
		if (Index < FocusedIndex)
		{
			Context.ReferenceBelowBottom = Elevation;
		}
		else if (Index > FocusedIndex)
		{
			Context.ReferenceAboveTop = Elevation + Level->GetLevelHeight();
		}
	}
}
}

FBFSnapPlaneContext UBFToolsManagerComponent::GetSnapPlaneContext(const FBFCursorContext& Context)
{
	FBFSnapPlaneContext PlaneContext;
	PlaneContext.Planes.push_back(FBFSnapPlane{EBFSelectionPlaneMode::Wysiwyg, Context.Point.Plane});
	PlaneContext.LengthStep = SnappingDistance;

	UBFProjectData* Project = GetProjectData();
	// A project without design options holds no focus.
	const bool bHasFocus = Project != nullptr && FocusManager != nullptr && !Project->DesignOptions.empty();
	const FBFFocusChain* FocusChain = bHasFocus ? &FocusManager->GetFocusChain(Project) : nullptr;
	UBFLevelData* Level = FocusChain != nullptr ? Cast<UBFLevelData>(FocusChain->GetTipObject(Project)) : nullptr;
	PlaneContext.bLevelFocused = Level != nullptr;

	if (ActiveTool != nullptr && IsValid(ActiveTool.Get()))
	{
		PlaneContext.SnapOrigin = ActiveTool->GetPlanePointOverride(PlaneContext.bLevelFocused);
		PlaneContext.PlaneMode = ActiveTool->GetSelectionPlaneMode(PlaneContext.bLevelFocused);
		if (PlaneContext.PlaneMode == EBFSelectionPlaneMode::Custom)
		{
			PlaneContext.Planes = {FBFSnapPlane{EBFSelectionPlaneMode::Custom, Horizontal(ActiveTool->GetCustomPlaneHeight())}};
		}
	}
	if (Level == nullptr)
	{
		return PlaneContext;
	}

	if (UBFBuildingData* Building = Level->GetOwningBuilding())
	{
		PlaneContext.LevelBottom = Building->GetLevelElevation(FBFDataObjectKey(Level->GetObjectId()));
		PlaneContext.LevelTop = PlaneContext.LevelBottom + Level->GetLevelHeight();
		if (const UBFBuildingPlacementData* Placement = FocusChain->FindLastOfType<UBFBuildingPlacementData>(Project))
		{
			ApplyReferenceLevels(PlaneContext, *Placement, *Building, *Level, Project);
		}
	}
	if (PlaneContext.PlaneMode == EBFSelectionPlaneMode::Wysiwyg)
	{
		PlaneContext.Planes.push_back(FBFSnapPlane{EBFSelectionPlaneMode::LevelBottom, Horizontal(PlaneContext.LevelBottom)});
		PlaneContext.Planes.push_back(FBFSnapPlane{EBFSelectionPlaneMode::LevelTop, Horizontal(PlaneContext.LevelTop)});
	}
	else
	{
		PlaneContext.bSkipPlaneFilter = true;
		PlaneContext.bAlwaysDrawPlumbBob = 1;
	}
	return PlaneContext;
}
