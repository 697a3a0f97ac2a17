// FBFSelectionIdKey: what a 16-bit selection id stands for: the object that owns a pickable piece,
// an unordered pair of sub-objects (the two end nodes of a segment, say) and an optional main
// object that, when set, names the piece instead of the owner. Keys compare by GUID: two objects
// whose 32-bit hashes collide stay two keys, and equal keys still hash alike.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <optional>

class UBFBaseDataObject;
struct FBFSelectionKey;

struct FBFSelectionIdKey
{
	FBFDataObjectKey Owner;
	FBFDataObjectKey First;
	FBFDataObjectKey Second;
	FBFDataObjectKey Main;

	// The empty key: no objects; it owns the id 0.
	FBFSelectionIdKey() = default;
	FBFSelectionIdKey(const UBFBaseDataObject* InOwner, const UBFBaseDataObject* InFirst, const UBFBaseDataObject* InSecond,
		const UBFBaseDataObject* InMain);
	// From a selection key with a parent hierarchy (its first entry is the owner); empty otherwise.
	explicit FBFSelectionIdKey(const FBFSelectionKey& Key);
	// The GUIDs resolved in the owner's project; a zero or unknown GUID gives an empty entry.
	// InMain is left unset.
	FBFSelectionIdKey(const UBFBaseDataObject* InOwner, const FGuid& FirstId, const FGuid& SecondId, std::optional<FGuid>& InMain);

	// Main when its GUID is valid, else Owner.
	const FBFDataObjectKey& GetIdentifying() const { return Main.IsValid() ? Main : Owner; }
	bool IsEmpty() const { return !Owner.IsValid() && !First.IsValid() && !Second.IsValid() && !Main.IsValid(); }

	// The identifying hash (the owner's when bMainOnly) combined with the unordered pair's hash.
	uint32 GetHash(bool bMainOnly) const;

	friend bool operator==(const FBFSelectionIdKey& A, const FBFSelectionIdKey& B);
	friend uint32 GetTypeHash(const FBFSelectionIdKey& Key) { return Key.GetHash(false); }
};
