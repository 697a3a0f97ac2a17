#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"

#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

FBFPropertyMetadata FBFPropertyMetadata::ForProperty(FProperty* Property)
{
	FBFPropertyMetadata Metadata;
	Metadata.Property = Property;
	return Metadata;
}

FBFPropertyMetadata FBFPropertyMetadata::ForGetter(UFunction* Getter)
{
	FBFPropertyMetadata Metadata;
	Metadata.Getter = Getter;
	return Metadata;
}

FProperty* FBFPropertyMetadata::GetValueProperty() const
{
	return Property ? Property : Getter->GetReturnProperty();
}

std::string FBFPropertyMetadata::GetDisplayName() const
{
	return Property ? Property->GetDisplayNameText() : Getter->GetDisplayNameText();
}

std::string FBFPropertyMetadata::GetTypeText() const
{
	const FProperty* ValueProperty = GetValueProperty();
	return ValueProperty ? ValueProperty->GetCPPType() : std::string();
}

const std::string& FBFPropertyMetadata::GetDescriptor() const
{
	return Property ? Property->GetMetaData(BFPropertyMarkers::DescriptorKey) : Getter->GetMetaData(BFPropertyMarkers::DescriptorKey);
}

const std::string& FBFPropertyMetadata::GetSetterFunctionName() const
{
	static const std::string None;
	return Property ? None : Getter->GetMetaData(BFPropertyMarkers::SetterFunctionKey);
}

const std::string& FBFPropertyMetadata::GetOptionsFunctionName() const
{
	return Property ? Property->GetMetaData(BFPropertyMarkers::OptionsFunctionKey)
					: Getter->GetMetaData(BFPropertyMarkers::OptionsFunctionKey);
}

bool FBFPropertyMetadata::IsReadOnly() const
{
	return Property ? Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly) : GetSetterFunctionName().empty();
}

bool FBFPropertyMetadata::HasChoices() const
{
	return Property ? Property->HasAnyPropertyFlags(BFPropertyMarkers::HasChoices) : !GetOptionsFunctionName().empty();
}

uint8 FBFPropertyMetadata::GetFlags() const
{
	return static_cast<uint8>((IsReadOnly() ? BFPropertyMarkers::RecordReadOnly : 0) |
		(HasChoices() ? BFPropertyMarkers::RecordHasChoices : 0));
}
