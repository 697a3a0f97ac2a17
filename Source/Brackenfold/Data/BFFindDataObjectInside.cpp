/*
 * Searches the objects inside an outer for the data object with a given id, giving null when none
 * matches.
 */
#include "Source/Brackenfold/Data/BFFindDataObjectInside.h"

#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

UBFBaseDataObject* BFFindDataObjectInside(UObject* Outer, const FGuid& Guid, bool bSkipGarbage)
{
	UBFBaseDataObject* Found = nullptr;
	ForEachObjectWithOuterBreakable(Outer, [&](UObject* Object) {
		UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
		// Garbage objects can match unless bSkipGarbage is set. Returning false ends the walk at
		// the first match.
		if (DataObject != nullptr && DataObject->GetObjectId() == Guid && !(bSkipGarbage && !IsValid(DataObject)))
		{
			Found = DataObject;
			return false;
		}
		return true;
	});
	return Found;
}
