// ABFCosmeticRoofActor: draws the cosmetic roof of a building.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class UBFBaseDataObject;
class UBFBuildingData;
class UBFLevelData;

class ABFCosmeticRoofActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFCosmeticRoofActor, ABFFocusableDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	// The level listed after the level; none for the top level or a level not listed.
	UBFLevelData* GetLevelAbove(const UBFLevelData* Level) const;

	TObjectPtr<UBFBuildingData> BuildingData;
};
