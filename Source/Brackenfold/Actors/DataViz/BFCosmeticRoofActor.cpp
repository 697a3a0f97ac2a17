#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"

UBFBaseDataObject* ABFCosmeticRoofActor::GetData() const { return BuildingData.Get(); }

IMPLEMENT_CLASS(ABFCosmeticRoofActor, "/Script/Brackenfold")
{
	Class.Property("BuildingData", &ThisClass::BuildingData);
}
