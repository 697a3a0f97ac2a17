// BFDataUtils: lookups and descriptions of data objects that need more than one object.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <string>

class UBFBaseDataObject;
class UBFProjectData;
class UBFProjectHistoryData;
class UClass;

namespace BFDataUtils
{
// False for null and garbage; with StrictUObjectDeletion on, true otherwise; else false while a
// deletable object is being deleted.
bool IsValidAndNotDeleted(const UObject* Object);
// bf.SelectionRefactor.Enable, and the SelectionRefactor feature flag.
bool IsSelectionRefactorEnabled();

// The project's lookup, and null as well for an object that is garbage or not of the class.
UBFBaseDataObject* FindObjectByGuid(const UBFProjectData* Project, const FGuid& Guid, const UClass* Class);

// "Object \"<name>\" (<class>) (<32 hexadecimal digits>)".
std::string DescribeDataObject(const UBFBaseDataObject* Object);

// What the undo history knows of a registered object that is gone: the newest snapshot's copy of
// the object with that GUID and its data-object outers, innermost first, or a fixed text when there
// is nothing to say (no history, a slot that still holds a live object, the zero GUID, no copy).
std::string DescribeDanglingObject(const UBFProjectHistoryData* History, const FWeakObjectPtr& Slot, const FGuid& Guid);
}
