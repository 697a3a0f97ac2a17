// FBFPropertiesDataObject: the property records of one object as the property panel shows them
// (IBFHasProperties::GetPropertyRecords). Empty, with Index 0, for null and for an object marked as
// garbage; Index is -1 for one built from an object.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyRecord.h"

class IBFHasProperties;
class UObject;

struct FBFPropertiesDataObject
{
	FBFPropertiesDataObject() = default;
	explicit FBFPropertiesDataObject(IBFHasProperties* PropertyObject);

	TWeakObjectPtr<UObject> Object;
	FBFPropertyRecordSet Properties;
	int32 Index = 0;
};
