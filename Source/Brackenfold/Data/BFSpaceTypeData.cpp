#include "Source/Brackenfold/Data/BFSpaceTypeData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

UBFSpaceTypeData::UBFSpaceTypeData()
{
	OnChanged.SetName("UBFSpaceTypeData::OnChanged");
	OnSpaceTypeDataChanged.SetName("UBFSpaceTypeData::OnSpaceTypeDataChanged");
}

IMPLEMENT_CLASS(UBFSpaceTypeData, "/Script/Brackenfold")
{
	Class.Interface<IBFDeleteableData>();
	Class.Property("Name", &ThisClass::Name);
	Class.Property("Color", &ThisClass::Color);
	Class.Property("bSellableOrRentable", &ThisClass::bSellableOrRentable);
	Class.Property("bContributesToFAR", &ThisClass::bContributesToFAR);
	Class.Property("bContributesToGFA", &ThisClass::bContributesToGFA);
	Class.Property("bIsVoidSpace", &ThisClass::bIsVoidSpace);
}
