/*
 * Looks up the ids for lists of keys without assigning new ones, since the registry is const here.
 */
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionKeyIds.h"

#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"

std::vector<uint16> BFSelectionIds::GetSelectionKeyIds(const FBFSelectionIdRegistry& Registry, const std::vector<FBFSelectionKey>& Keys)
{
	std::vector<uint16> Ids;
	for (const FBFSelectionKey& Key : Keys)
	{
		if (!Key.IsHierarchicalFaceKey())
		{
			continue;
		}
		FBFSelectionIdKey IdKey(Key);
		uint16 Id = Registry.FindId(IdKey);
		if (Id == 0)
		{
			// Without a main object the key is identified by its owner, so this finds the id
			// registered for the owner and the same pair.
			IdKey.Main = FBFDataObjectKey();
			Id = Registry.FindId(IdKey);
		}
		// A 0 is kept here, so the result has one entry per hierarchical face key;
		// GetProductKeyIds leaves zeros out.
		Ids.push_back(Id);
	}
	return Ids;
}

std::vector<uint16> BFSelectionIds::GetProductKeyIds(const FBFSelectionIdRegistry& Registry, const std::vector<FBFProductInstanceKey>& Keys)
{
	std::vector<uint16> Ids;
	for (const FBFProductInstanceKey& Key : Keys)
	{
		if (const uint16 Id = Registry.GetProductIds().FindId(Key); Id != 0)
		{
			Ids.push_back(Id);
		}
	}
	return Ids;
}
