// For end-to-end fixtures: places a building once, on the canvas of a new design option of its
// project, each object registered as new.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

inline UBFBuildingPlacementData* PlaceOnNewDesignOption(UBFProjectData* Project, UBFBuildingData* Building)
{
	UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
	Option->Canvas = NewObject<UBFDesignCanvas>(Option);
	Project->DesignOptions.emplace_back(Option);
	Option->RegisterAsNewObject();
	Option->Canvas->RegisterAsNewObject();
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
	Placement->BuildingDesign = Building;
	Placement->RegisterAsNewObject();
	Option->Canvas->AddPlaceableData(Placement);
	return Placement;
}
