/*
 * Builds one property table from an object's own records, followed by the records its sub-objects
 * add.
 */
#include "Source/Brackenfold/Utils/BFPropertyUtils.h"

#include "Platform/Object/Object.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"

namespace BFPropertyUtils
{
FBFPropertyCollection GatherProperties(IBFHasProperties* Object, uint8 Source, int32 SourceKey)
{
	FBFPropertiesDataObject Own(Object);
	FBFPropertyCollection Collection;
	Collection.Source = Source;
	Collection.Owners.Add(FBFPropertyOwner{Own.Object, SourceKey});
	Collection.Properties = std::move(Own.Properties);
	if (const UObject* Shown = Own.Object.Get())
	{
		Collection.TypeName = Shown->GetClass()->GetName();
	}
	// A null object still yields a collection with one owner entry and the source number; it just
	// has no sub-objects to ask.
	if (Object == nullptr)
	{
		return Collection;
	}
	for (IBFHasProperties* SubObject : Object->GetSubPropertyObjects())
	{
		if (SubObject == nullptr)
		{
			continue;
		}
		// The range is a member of a temporary, which the loop keeps alive until it ends.
		for (const FBFPropertyRecord& Record : FBFPropertiesDataObject(SubObject).Properties)
		{
			// Tested against the growing list, so the object's own record wins over a
			// sub-object's, and an earlier sub-object's over a later one's.
			if (!Collection.Properties.Contains(Record))
			{
				Collection.Properties.Add(Record);
			}
		}
	}
	return Collection;
}
}
