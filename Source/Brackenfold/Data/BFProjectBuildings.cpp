#include "Source/Brackenfold/Data/BFProjectBuildings.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

namespace BFProjectBuildings
{
UBFBuildingData* CreateBuildingData(UBFProjectData& Project, UObject* Outer)
{
	UBFBuildingData* Building = NewObject<UBFBuildingData>(Outer);
	Project.RegisterCreatedObject(Building);
	UBFCalculatedBuildingData* Calculated = NewObject<UBFCalculatedBuildingData>(Building);
	Project.RegisterCreatedObject(Calculated);
	Building->CalculatedData = Calculated;
	UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(&Project, Building, std::string());
	Building->AddKeyPlan(KeyPlan);
	Building->AddLevel(UBFLevelData::CreateLevel(&Project, Building, KeyPlan, std::string()));
	return Building;
}
}
