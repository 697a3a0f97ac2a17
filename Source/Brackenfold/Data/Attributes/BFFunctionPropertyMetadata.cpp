/*
 * Exposes a getter function, with an optional setter named in its metadata, as a panel property.
 * Reading calls the getter and keeps the call's parameter block as the value's storage. Writing
 * looks the setter up on the object by name, fills its first parameter and calls it, so the object
 * changes only through its own functions.
 */
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyJson.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataTexts.h"

using namespace BFPropertyMetadataTexts;

FBFFunctionPropertyMetadata::FBFFunctionPropertyMetadata(UFunction* InMember)
{
	if (InMember == nullptr || !InMember->HasAnyFunctionFlags(BFPropertyMarkers::ExposedGetter))
	{
		return;
	}
	Member = InMember;
	Name = InMember->GetFName();
	const FProperty* ReturnValue = InMember->GetReturnProperty();
	// The property's type is that of the return value; a getter that returns nothing has an empty
	// type and yields no value.
	Type = ReturnValue != nullptr ? ReturnValue->GetCPPType() : std::string();
	DisplayName = DisplayNameOf(InMember->FindMetaData(BFPropertyMarkers::DisplayNameKey), Name, Type);
	TypeHint = TextOf(InMember->FindMetaData(BFPropertyMarkers::DescriptorKey));
	SetterName = TextOf(InMember->FindMetaData(BFPropertyMarkers::SetterFunctionKey));
	DataSourceName = TextOf(InMember->FindMetaData(BFPropertyMarkers::OptionsFunctionKey));
	constexpr uint32 MayName = BFPropertyMarkers::ExposedGetter;
	const bool bHasSetter = InMember->HasAnyFunctionFlags(MayName | BFPropertyMarkers::GetterHasSetter) && !SetterName.empty();
	const bool bHasDataSource = InMember->HasAnyFunctionFlags(MayName | BFPropertyMarkers::GetterHasOptions) && !DataSourceName.empty();
	// Without a setter name the record is read-only. A getter that names an options function but
	// no setter gets 1 | 4 = 5.
	Flags = static_cast<uint8>((bHasSetter ? 0 : BFPropertyMarkers::RecordReadOnly) | (bHasDataSource ? BFPropertyMarkers::RecordHasChoices : 0));
	bValid = true;
}

FProperty* FBFFunctionPropertyMetadata::GetProperty() const { return Member != nullptr ? Member->GetReturnProperty() : nullptr; }

FBFPropertyValue FBFFunctionPropertyMetadata::GetValue(UObject* Object) const
{
	if (Member == nullptr || Object == nullptr || Member->GetReturnValueOffset() == UFunction::NoReturnValue)
	{
		return FBFPropertyValue();
	}
	auto Call = std::make_unique<FFunctionParameters>(Member);
	Object->ProcessEvent(Member, Call->GetData());
	// The returned value lies inside the parameter block, so the block moves into the result and
	// lives as long as it does.
	return FBFPropertyValue(std::move(Call));
}

bool FBFFunctionPropertyMetadata::SetObjectValue(UObject* Object, UBFBaseDataObject* Target) const
{
	// FindSetter also answers null for a null object, so Object needs no test of its own here.
	UFunction* Setter = BFPropertyJson::FindSetter(*this, Object);
	if (Setter == nullptr || !AcceptsObject(Object, Target))
	{
		return false;
	}
	FFunctionParameters Parameters(Setter);
	// The cast holds because FindSetter matched this parameter's type to the getter's return type,
	// and AcceptsObject requires that type to be an object reference.
	static_cast<const FObjectPropertyBase*>(Setter->GetOwnProperties()[0])->SetObjectPropertyValue(Parameters.GetParameter(0), Target);
	Object->ProcessEvent(Setter, Parameters.GetData());
	return true;
}

bool FBFFunctionPropertyMetadata::SetValueFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const
{
	// Unlike a field, a read-only getter is refused before the reference branch, so JSON cannot
	// set its reference even to an offered choice.
	UFunction* Setter = IsReadOnly() || Value == nullptr ? nullptr : BFPropertyJson::FindSetter(*this, Object);
	if (Setter == nullptr)
	{
		return false;
	}
	if (CastField<FObjectPropertyBase>(GetProperty()) != nullptr)
	{
		// This ends in SetObjectValue, which finds the setter again and checks the target's class.
		return SetReferenceFromJson(Project, Object, Value);
	}
	// The parameter starts as the current value, so a struct keeps the fields the JSON leaves out.
	FProperty* Parameter = Setter->GetOwnProperties()[0];
	FFunctionParameters Parameters(Setter);
	// Reading the current value runs the getter, so a write from JSON calls both functions.
	if (const FBFPropertyValue Current = GetValue(Object); Current.Get() != nullptr)
	{
		Parameter->CopyCompleteValue(Parameters.GetParameter(0), Current.Get());
	}
	// Conversion fills only the parameter block; on failure the setter is not called.
	if (!BFPropertyJson::JsonToValue(Project, Value, Parameter, Parameters.GetParameter(0)))
	{
		return false;
	}
	Object->ProcessEvent(Setter, Parameters.GetData());
	return true;
}
