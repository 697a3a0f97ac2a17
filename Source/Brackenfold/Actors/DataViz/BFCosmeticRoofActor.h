// ABFCosmeticRoofActor: the roof slab of one level: the level's outline where the level above (when
// it has another key plan) does not cover it, lifted to the level's top, plus the floor thickness
// on the building's top level. Hidden between storeys of one key plan.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

class UBFBaseDataObject;
class UBFBuildingData;
class UBFBuildingPlacementData;
class UBFLevelData;

class ABFCosmeticRoofActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFCosmeticRoofActor, ABFFocusableDataVizActor)

public:
	void PostInitializeComponents() override;
	// Requests the roof of the level and lifts the mesh component to the level's top.
	void RebuildMesh() override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	// The level listed after the level; none for the top level or a level not listed.
	UBFLevelData* GetLevelAbove(const UBFLevelData* Level) const;

	TObjectPtr<UBFBuildingData> BuildingData;

private:
	void HandleRoofInputChanged(UBFBaseDataObject* Object);
	void HandleBuildingChanged(UBFBaseDataObject* Object);
	void HandleLevelSelectionStateChanged(UBFBuildingPlacementData* Placement, UBFLevelData* Level, EBFSelectionState State);
	void HandleBuildingSelectionStateChanged(UBFBuildingPlacementData* Placement, EBFSelectionState State);
};
