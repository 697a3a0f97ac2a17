/*
 * Resolves the ids read for a hover to a gathered selection key through two hash tables that are
 * filled together. Adding and removing derive both matches afresh from the key and its innermost
 * focusable owner, so a key can be taken out only while these still give the ids it was added
 * under. Lookups return pointers into the tables, which hold until that entry is erased.
 */
#include "Source/Brackenfold/Data/BFHoverIdTables.h"

#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"

namespace
{
bool HasIdBufferKind(EBFSelectionKeyType Type)
{
	using enum EBFSelectionKeyType;
	return Type == DeckFace || Type == RoofFace || Type == WallFace || Type == Edge || Type == SpaceFace;
}

FGuid IdOf(const UObject* Object)
{
	const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
	return DataObject != nullptr ? DataObject->GetObjectId() : FGuid();
}

// The key's matches in the two tables: by the extra object (else the owner), and by the owner.
std::pair<FBFIdMatch, FBFIdMatch> MatchesOf(const FBFSelectionKey& Key, const UBFFocusableDataObject& Owner)
{
	const FGuid OwnerId = Owner.GetObjectId();
	// A main object that is the owner, is null or is no data object leaves this id zero; the first
	// match then equals the second.
	const FGuid ExtraId = Key.MainObject != &Owner ? IdOf(Key.MainObject.Get()) : FGuid();
	const FGuid First = IdOf(Key.SubObject1.Get());
	const FGuid Second = IdOf(Key.SubObject2.Get());
	return {FBFIdMatch(ExtraId.IsValid() ? ExtraId : OwnerId, First, Second), FBFIdMatch(OwnerId, First, Second)};
}
}

bool FBFHoverIdTables::IsNamable(const FBFSelectionKey& Key)
{
	return HasIdBufferKind(Key.KeyType) && BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Key) != nullptr;
}

void FBFHoverIdTables::Add(const FBFSelectionKey& Key)
{
	const UBFFocusableDataObject* Owner = HasIdBufferKind(Key.KeyType) ? BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Key) : nullptr;
	if (Owner == nullptr)
	{
		return;
	}
	const auto [Identifying, ByOwnerMatch] = MatchesOf(Key, *Owner);
	// Each table decides by itself whether the key enters: two keys with the same owner and
	// sub-objects but different extra objects both go into the first table, while the second keeps
	// just the earlier one.
	ByIdentifying.emplace(Identifying, Key);
	ByOwner.emplace(ByOwnerMatch, Key);
}

void FBFHoverIdTables::Remove(const FBFSelectionKey& Key)
{
	const UBFFocusableDataObject* Owner = HasIdBufferKind(Key.KeyType) ? BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Key) : nullptr;
	if (Owner == nullptr)
	{
		return;
	}
	const auto [Identifying, ByOwnerMatch] = MatchesOf(Key, *Owner);
	for (const auto& [Table, Match] : {std::pair(&ByIdentifying, Identifying), std::pair(&ByOwner, ByOwnerMatch)})
	{
		// A key that found its match taken was not stored, so the comparison stops its removal
		// from erasing the key that holds the place. Erasing moves no other key up into the freed
		// place.
		if (const auto Found = Table->find(Match); Found != Table->end() && Found->second == Key)
		{
			Table->erase(Found);
		}
	}
}

const FBFSelectionKey* FBFHoverIdTables::Find(const FBFSelectionIdKey& IdKey) const
{
	const FGuid First = IdKey.First.GetId();
	const FGuid Second = IdKey.Second.GetId();
	if (const auto Found = ByIdentifying.find(FBFIdMatch(IdKey.GetIdentifying().GetId(), First, Second)); Found != ByIdentifying.end())
	{
		return &Found->second;
	}
	// Reached when no stored key carries the extra object with this pair of sub-objects.
	return FindByOwner(IdKey.Owner.GetId(), First, Second);
}

const FBFSelectionKey* FBFHoverIdTables::FindByOwner(const FGuid& Owner, const FGuid& First, const FGuid& Second) const
{
	const auto Found = ByOwner.find(FBFIdMatch(Owner, First, Second));
	return Found != ByOwner.end() ? &Found->second : nullptr;
}
