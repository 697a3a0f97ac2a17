/*
 * Assembles a new building in dependency order: the calculated data and the key plan need the
 * building first, and the level is created with the key plan it is handed.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

UBFBuildingData* UBFProjectData::CreateBuildingData(UObject* Outer)
{
	UBFBuildingData* Building = NewObject<UBFBuildingData>(Outer);
	RegisterCreatedObject(Building);
	UBFCalculatedBuildingData* Calculated = NewObject<UBFCalculatedBuildingData>(Building);
	RegisterCreatedObject(Calculated);
	Building->CalculatedData = Calculated;
	UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(this, Building, std::string());
	Building->AddKeyPlan(KeyPlan);
	Building->AddLevel(UBFLevelData::CreateLevel(this, Building, KeyPlan, std::string()));
	return Building;
}
