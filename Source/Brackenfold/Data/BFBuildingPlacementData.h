// UBFBuildingPlacementData: a building design placed on a design option's canvas.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"

#include <string>
#include <vector>

class UBFBuildingPlacementData : public UBFFocusableDataObject,
								 public IBFHasSpatialData,
								 public IBFPlaceableData,
								 public IBFMoveableData,
								 public IBFDeleteableData,
								 public IBFRotatableData
{
	DECLARE_CLASS(UBFBuildingPlacementData, UBFFocusableDataObject)

public:
	UBFBuildingPlacementData();

	std::string GetFriendlyName() const override { return BuildingName; }
	FTransform GetTransform() const override { return Transform; }
	// Follows the levels of the building design placed.
	void SubscribeToChanges() override;
	// Works out again which levels of the building design are the placement's reference levels.
	void RecalculateReferenceLevels();

	std::string BuildingName;
	FTransform Transform;
	TObjectPtr<UBFBuildingData> BuildingDesign;
	// The levels of the building design that stand for the placement's reference levels.
	std::vector<TObjectPtr<UBFLevelData>> ReferenceLevels;

	TBFNamedEvent<UBFBuildingPlacementData*> OnBuildingTransformChanged;
	TBFNamedEvent<UBFBuildingPlacementData*> OnBuildingSelectionStateChanged;
	TBFNamedEvent<UBFBuildingPlacementData*, UBFLevelData*> OnLevelSelectionStateChanged;

private:
	void HandleBuildingLevelsChanged(UBFBaseDataObject* Level);
};
