/*
 * Looks an object up by GUID across the separately held parts of a snapshot: the shell first, then
 * the items, spaces and deck regions in list order, and the first match ends the search. The class
 * registration lists the same four members.
 */
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFFindDataObjectInside.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

namespace
{
	UBFBaseDataObject* FindIn(UBFBaseDataObject* Root, const FGuid& Guid, bool bSkipGarbage)
	{
		if (Root == nullptr)
		{
			return nullptr;
		}
		// A garbage root that matches is passed over when bSkipGarbage is set, but the objects
		// inside it are still searched.
		if (Root->GetObjectId() == Guid && !(bSkipGarbage && !IsValid(Root)))
		{
			return Root;
		}
		return BFFindDataObjectInside(Root, Guid, bSkipGarbage);
	}
}

UBFBaseDataObject* UBFKeyPlanSnapshot::FindObjectByGuid(const FGuid& Guid, bool bSkipGarbage) const
{
	if (UBFBaseDataObject* Found = FindIn(Shell.Get(), Guid, bSkipGarbage))
	{
		return Found;
	}
	for (const std::vector<TObjectPtr<UBFBaseDataObject>>* Images : {&Items, &Spaces, &DeckRegions})
	{
		for (const TObjectPtr<UBFBaseDataObject>& Image : *Images)
		{
			if (UBFBaseDataObject* Found = FindIn(Image.Get(), Guid, bSkipGarbage))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

IMPLEMENT_CLASS(UBFKeyPlanSnapshot, "/Script/Brackenfold")
{
	Class.Property("Shell", &ThisClass::Shell);
	Class.Property("Items", &ThisClass::Items);
	Class.Property("Spaces", &ThisClass::Spaces);
	Class.Property("DeckRegions", &ThisClass::DeckRegions);
}
