/*
 * Fills a space type from the shared document or from a JSON form, and registers its fields for
 * reflection. The document path, InitFromCrdt, only sets fields and notifies nobody. The JSON
 * path, UpdateFromJSONObject, reads the form and then broadcasts two events.
 */
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"

#include "Platform/Core/Math/Color.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

UBFSpaceTypeData::UBFSpaceTypeData()
{
	OnChanged.SetName("UBFSpaceTypeData::OnChanged");
	OnSpaceTypeDataChanged.SetName("UBFSpaceTypeData::OnSpaceTypeDataChanged");
}

void UBFSpaceTypeData::InitFromCrdt(const BFSchema::spaceType& Object)
{
	Name = Object.DisplayName;
	// The text holds 8-bit sRGB values while the field is linear, so a plain division by 255 would
	// look too bright: a channel of 80 hex is 128, or 0.50 in sRGB, but about 0.22 linear.
	Color = FLinearColor::FromSRGBColor(FColor::FromHex(Object.Color));
	bSellableOrRentable = Object.bIsSellableOrRentable;
	bContributesToFAR = Object.bContributesToFar;
	bContributesToGFA = Object.bContributesToGfa;
	bIsVoidSpace = Object.bIsVoid;
}

void UBFSpaceTypeData::UpdateFromJSONObject(std::shared_ptr<FJsonObject> Json, UBFProjectData* Project)
{
	// The fields are set before either broadcast, so listeners read the new values. Json is moved
	// from here and must not be used afterwards.
	InitFromJSONObject(std::move(Json), Project);
	OnSpaceTypeDataChanged.Broadcast("UBFSpaceTypeData::UpdateFromJSONObject::OnSpaceTypeDataChanged", this);
	OnChanged.Broadcast("UBFSpaceTypeData::UpdateFromJSONObject::OnChanged", this);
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
