/*
 * Collects the selected polylines that may be copied, maps each to the focusable whose canvas
 * holds it, and gives the chain of containers above that owner.
 */
#include "Platform/Core/Misc/EnumClassFlags.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"

namespace
{
// The first focusable of the hierarchy, from its top down, whose canvas items hold the polyline,
// and its place in the hierarchy.
UBFFocusableDataObject* FindOwner(const FBFSelectionKey& Key, const UBFPolyLineData* Polyline, size_t& OutIndex)
{
	// The test comes before the decrement, so the unsigned index still reaches 0 and an empty
	// hierarchy runs no pass.
	for (size_t Index = Key.ParentHierarchy.size(); Index-- > 0;)
	{
		UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Key.ParentHierarchy[Index].Get());
		const FBFCanvasArray* Items = Focusable != nullptr ? Focusable->GetCanvasArray() : nullptr;
		if (Items != nullptr && Items->Contains(Polyline))
		{
			OutIndex = Index;
			return Focusable;
		}
	}
	return nullptr;
}
}

bool UBFSelectionData::GetCopyablePolylines(
	std::vector<FBFDataObjectKey>& OutOwnerPath, TMap<UBFPolyLineData*, UBFFocusableDataObject*>& OutOwners) const
{
	for (const FBFSelectionKey& Key : GetSelectedKeys())
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		if (Key.ParentHierarchy.empty() || Polyline == nullptr
			|| EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotCopy))
		{
			continue;
		}
		size_t OwnerIndex = 0;
		UBFFocusableDataObject* Owner = FindOwner(Key, Polyline, OwnerIndex);
		if (Owner == nullptr || OutOwners.Contains(Polyline))
		{
			continue;
		}
		OutOwners.Add(Polyline, Owner);
		// Starting afresh here means the caller gets the path of the last polyline accepted, not a
		// mix of several.
		OutOwnerPath.clear();
		// Outermost container first, owner left out: with four parents and the owner at 1, entries
		// 3 and 2 are added.
		for (size_t Index = Key.ParentHierarchy.size(); Index-- > OwnerIndex + 1;)
		{
			OutOwnerPath.emplace_back(Cast<UBFBaseDataObject>(Key.ParentHierarchy[Index].Get()));
		}
	}
	return OutOwners.Num() > 0;
}
