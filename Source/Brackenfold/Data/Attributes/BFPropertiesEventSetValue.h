// FBFPropertiesEventSetValue: the page's "set_property" request: the objects to change (ids the
// project does not know are dropped), the member's record with its new value, and two metadata
// values.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

#include <vector>

class FJsonObject;
class UBFBaseDataObject;
class UBFProjectData;

struct FBFPropertiesEventSetValue
{
	DECLARE_STRUCT(FBFPropertiesEventSetValue)

	// {"Objects": [ids], "Property": record, "Metadata", "MetadataFlags"}: each id the project has
	// names its object, in order (the object stays where it is); numbers keep their integer part,
	// the flags their low 8 bits.
	static FBFPropertiesEventSetValue FromJson(const FJsonObject& Json, const UBFProjectData* Project);

	std::vector<TObjectPtr<UBFBaseDataObject>> Objects;
	FBFPropertyRecord Property;
	int32 Metadata = 0;
	uint8 MetadataFlags = 0;
};
