/*
 * Takes a snapshot of an object's property records, holding the object weakly so that the snapshot
 * does not keep it alive.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

FBFPropertiesDataObject::FBFPropertiesDataObject(IBFHasProperties* PropertyObject)
{
	// The interface pointer is turned into its object first, because validity is tested on the
	// object.
	UObject* Shown = CastDetail::ToObject(PropertyObject);
	if (Shown == nullptr || !IsValid(Shown))
	{
		return;
	}
	Object = Shown;
	Properties = PropertyObject->GetPropertyRecords();
	Index = -1;
}
