/*
 * Answers questions about data objects that may be missing, dying or already gone. The validity
 * test and the GUID look-up turn such objects away, while the two describing functions put them
 * into words for diagnostics. The description of a dangling object comes from a copy in the undo
 * history, since the object itself can no longer be read.
 */
#include "Source/Brackenfold/Utils/BFDataUtils.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <set>

namespace
{
constexpr const char* NothingToSay = "Unable to query information about dangling object";
}

namespace BFDataUtils
{
bool IsValidAndNotDeleted(const UObject* Object)
{
	if (Object == nullptr || Object->HasAnyFlags(RF_GarbageFlags))
	{
		return false;
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion))
	{
		return true;
	}
	// Reached with strict deletion off; an object without the deletable interface has no such
	// state and counts as valid.
	const IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object);
	return Deleteable == nullptr || !Deleteable->IsBeingDeleted();
}

bool IsSelectionRefactorEnabled()
{
	return CVarSelectionRefactorEnable.GetValueOnGameThread() && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SelectionRefactor);
}

UBFBaseDataObject* FindObjectByGuid(const UBFProjectData* Project, const FGuid& Guid, const UClass* Class)
{
	UBFBaseDataObject* Object = Project ? Project->FindObjectByGuid(Guid) : nullptr;
	// IsValid comes first because it also turns away null, which IsA could not be called on. A
	// null class accepts objects of any class.
	if (!IsValid(Object) || (Class != nullptr && !Object->IsA(Class)))
	{
		return nullptr;
	}
	return Object;
}

std::string DescribeDataObject(const UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		// Null gets the same layout with empty names and the zero GUID, so callers need no test of
		// their own.
		return FStringUtils::Printf("Object \"\" () (%s)", FGuid().ToString().c_str());
	}
	return FStringUtils::Printf("Object \"%s\" (%s) (%s)", Object->GetName().c_str(), Object->GetClass()->GetName().c_str(), Object->GetObjectId().ToString().c_str());
}

std::string DescribeDanglingObject(const UBFProjectHistoryData* History, const FWeakObjectPtr& Slot, const FGuid& Guid)
{
	if (History == nullptr || Slot.IsExplicitlyNull() || !Slot.IsStale(/*bIncludingGarbage=*/false) || !Guid.IsValid())
	{
		return NothingToSay;
	}
	// Walked from the back, so the first snapshot holding the GUID ends the search.
	for (auto Entry = History->HistoryStack.rbegin(); Entry != History->HistoryStack.rend(); ++Entry)
	{
		const UBFBaseDataObject* Found = Entry->FindObjectByGuid(Guid);
		if (Found == nullptr)
		{
			continue;
		}
		std::string Description = "Dangling Object (Hierarchy Inverted Below:\n" + DescribeDataObject(Found);
		// Remembers the objects already described, so a loop among the outers ends the walk: with
		// A inside B inside A, A and B are each written once.
		std::set<const UObject*> Seen{Found};
		for (const UBFBaseDataObject* Outer = Cast<UBFBaseDataObject>(Found->GetOuter()); Outer != nullptr && Seen.insert(Outer).second;
			 Outer = Cast<UBFBaseDataObject>(Outer->GetOuter()))
		{
			Description += "\r\n" + DescribeDataObject(Outer);
		}
		return Description;
	}
	return NothingToSay;
}
}
