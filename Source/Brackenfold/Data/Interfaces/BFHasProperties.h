// IBFHasProperties: the property panel's side of a data object: told after the panel wrote a member
// (the handle is the member's reflected property; overrides compare its name), asked when the user
// picked an extra option of a select-type member, and for further objects shown with this one.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include <string_view>
#include <vector>

class FProperty;

class UBFHasProperties : public UInterface
{
	DECLARE_CLASS(UBFHasProperties, UInterface)
};

class IBFHasProperties
{
	DECLARE_INTERFACE(IBFHasProperties, UBFHasProperties)

public:
	virtual void OnBrackenfoldPropertyChanged(const FProperty* Property) { (void)Property; }
	virtual void HandlePropertyOptionChosen(const FProperty* Property, FName Option)
	{
		(void)Property;
		(void)Option;
	}
	virtual std::vector<IBFHasProperties*> GetSubPropertyObjects() const { return {}; }

	// The records of this object's members with metadata, one per member in the walk of
	// FBFPropertyMetadataIterator; a later record replaces an earlier one of the same display name
	// and type.
	[[nodiscard]] FBFPropertyRecordSet GetPropertyRecords();
	// The choices of this object's first member with a data source whose display name and type match
	// (as BFPropertyMetadata::FindMember compares them); empty when none does.
	[[nodiscard]] TSet<FBFDataSourceValue> GetDataSourceValues(std::string_view DisplayName, std::string_view Type);
};
