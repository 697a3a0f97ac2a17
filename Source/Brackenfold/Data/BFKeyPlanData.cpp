#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Platform/Object/Reflection/Registration.h"

UBFKeyPlanData::UBFKeyPlanData()
{
	OnChanged.SetName("UBFKeyPlanData::OnChanged");
	OnKeyPlanChanged.SetName("UBFKeyPlanData::OnKeyPlanChanged");
}

IMPLEMENT_CLASS(UBFKeyPlanData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
}
