/*
 * Checks and rewrites the three ids of a key from outside the struct; neither function reads or
 * updates the resolved Key, so it has to be resolved again after a remap.
 */
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKeyChecks.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

namespace BFWeakRefSelectionKeyChecks
{
bool IsValid(const FBFWeakRefSelectionKey& Key, const UBFProjectData* Project)
{
	for (const FGuid* Id : {&Key.MainObject, &Key.SubObjectOne, &Key.SubObjectTwo})
	{
		if (Id->IsValid() && BFDataUtils::FindObjectByGuid(Project, *Id, UBFBaseDataObject::StaticClass()) == nullptr)
		{
			return false;
		}
	}
	return true;
}

void RemapGuids(FBFWeakRefSelectionKey& Key, const TMap<FGuid, FGuid>& NewIds)
{
	// Pointers to the members, so that the assignment below changes the key itself.
	for (FGuid* Id : {&Key.MainObject, &Key.SubObjectOne, &Key.SubObjectTwo})
	{
		if (const FGuid* NewId = NewIds.Find(*Id))
		{
			*Id = *NewId;
		}
	}
}
}
