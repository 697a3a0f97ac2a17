/*
 * Exposes a reflected field of an object as a panel property. The constructor copies the field's
 * names, type and flags once; GetValue then points straight into the object, and the two setters
 * write there. References from JSON go through SetReferenceFromJson and come back to
 * SetObjectValue, while other values are converted beside the field and copied in on success.
 */
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Platform/Object/Properties/ScopedPropertyValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyJson.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataTexts.h"

using namespace BFPropertyMetadataTexts;

FBFFieldPropertyMetadata::FBFFieldPropertyMetadata(FProperty* InMember)
{
	if (InMember == nullptr || !InMember->HasAnyPropertyFlags(BFPropertyMarkers::Exposed))
	{
		return;
	}
	Member = InMember;
	Name = InMember->GetFName();
	DisplayName = DisplayNameOf(InMember->FindMetaData(BFPropertyMarkers::DisplayNameKey), Name, InMember->GetName());
	TypeHint = TextOf(InMember->FindMetaData(BFPropertyMarkers::DescriptorKey));
	Type = InMember->GetCPPType();
	DataSourceName = TextOf(InMember->FindMetaData(BFPropertyMarkers::OptionsFunctionKey));
	// A read-only field with choices gets 1 | 4 = 5.
	Flags = static_cast<uint8>((InMember->HasAnyPropertyFlags(CPF_BlueprintReadOnly) ? BFPropertyMarkers::RecordReadOnly : 0) |
		(InMember->HasAnyPropertyFlags(BFPropertyMarkers::HasChoices) ? BFPropertyMarkers::RecordHasChoices : 0));
	bValid = true;
}

FBFPropertyValue FBFFieldPropertyMetadata::GetValue(UObject* Object) const
{
	if (Member == nullptr || Object == nullptr)
	{
		return FBFPropertyValue();
	}
	// The result borrows the field's own memory, so it must not be used after the object is gone.
	return FBFPropertyValue(Member->ContainerPtrToValuePtr<void>(Object));
}

bool FBFFieldPropertyMetadata::SetObjectValue(UObject* Object, UBFBaseDataObject* Target) const
{
	if (Member == nullptr || Object == nullptr || !AcceptsObject(Object, Target))
	{
		return false;
	}
	// AcceptsObject has already turned down a member that is no object reference, which the cast
	// relies on.
	static_cast<const FObjectPropertyBase*>(Member)->SetObjectPropertyValue_InContainer(Object, Target);
	return true;
}

bool FBFFieldPropertyMetadata::SetValueFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const
{
	if (Member == nullptr || Object == nullptr || Value == nullptr)
	{
		return false;
	}
	// References branch off before the read-only test, because AcceptsObject lets a read-only
	// reference take an object from its data source.
	if (CastField<FObjectPropertyBase>(Member) != nullptr)
	{
		return SetReferenceFromJson(Project, Object, Value);
	}
	if (IsReadOnly())
	{
		return false;
	}
	// Converted beside the value first, so a value that does not convert leaves it whole.
	void* Stored = Member->ContainerPtrToValuePtr<void>(Object);
	// The scratch value starts as a copy of the stored one, so struct fields absent from the JSON
	// keep their present values when it is copied back.
	FScopedPropertyValue Converted(Member);
	Member->CopyCompleteValue(Converted.Get(), Stored);
	if (!BFPropertyJson::JsonToValue(Project, Value, Member, Converted.Get()))
	{
		return false;
	}
	Member->CopyCompleteValue(Stored, Converted.Get());
	return true;
}
