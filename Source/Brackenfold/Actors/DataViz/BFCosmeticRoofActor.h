// ABFCosmeticRoofActor: draws the cosmetic roof of a building.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class UBFBaseDataObject;
class UBFBuildingData;

class ABFCosmeticRoofActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFCosmeticRoofActor, ABFFocusableDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;

	TObjectPtr<UBFBuildingData> BuildingData;
};
