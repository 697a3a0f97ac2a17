/*
 * Builds selection id keys from objects, selection keys or GUIDs, and defines their equality and
 * hash. Both treat the two sub-objects as unordered and use the main object in place of the owner
 * when it is set; they have to change together, or map lookups would miss equal keys.
 */
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

namespace
{
	FBFDataObjectKey KeyOf(const UBFBaseDataObject* Object)
	{
		return Object != nullptr ? FBFDataObjectKey(Object->GetObjectId()) : FBFDataObjectKey();
	}

	FBFDataObjectKey Resolve(const UBFProjectData* Project, const FGuid& Id)
	{
		if (Project == nullptr || !Id.IsValid())
		{
			return FBFDataObjectKey();
		}
		return KeyOf(Project->FindObjectByGuid(Id));
	}
} // namespace

FBFSelectionIdKey::FBFSelectionIdKey(
	const UBFBaseDataObject* InOwner, const UBFBaseDataObject* InFirst, const UBFBaseDataObject* InSecond, const UBFBaseDataObject* InMain)
	: Owner(KeyOf(InOwner))
	, First(KeyOf(InFirst))
	, Second(KeyOf(InSecond))
	, Main(KeyOf(InMain))
{
}

FBFSelectionIdKey::FBFSelectionIdKey(const FBFSelectionKey& Key)
{
	if (Key.ParentHierarchy.empty())
	{
		return;
	}
	// The cast gives null for an entry that is not a data object, which leaves the owner empty.
	Owner = KeyOf(Cast<UBFBaseDataObject>(Key.ParentHierarchy.front().Get()));
	First = KeyOf(Key.SubObject1.Get());
	Second = KeyOf(Key.SubObject2.Get());
	Main = KeyOf(Key.MainObject.Get());
}

FBFSelectionIdKey::FBFSelectionIdKey(
	const UBFBaseDataObject* InOwner, const FGuid& FirstId, const FGuid& SecondId, std::optional<FGuid>& InMain)
	: Owner(KeyOf(InOwner))
{
	// Without an owner there is no project to search, so all the GUIDs resolve to empty entries.
	const UBFProjectData* Project = InOwner != nullptr ? InOwner->GetProjectData(false) : nullptr;
	First = Resolve(Project, FirstId);
	Second = Resolve(Project, SecondId);
	if (InMain.has_value())
	{
		Main = Resolve(Project, *InMain);
		// Cleared even when the GUID resolved to nothing.
		InMain.reset();
	}
}

uint32 FBFSelectionIdKey::GetHash(bool bMainOnly) const
{
	// When the main object is used, the owner does not count: keys with the same main and pair but
	// different owners hash alike and are equal.
	const uint32 Identifying = (!bMainOnly && Main.IsValid()) ? Main.GetHash() : Owner.GetHash();
	return HashCombine(Identifying, GetTypeHashUnorderedPair(First.GetHash(), Second.GetHash()));
}

bool operator==(const FBFSelectionIdKey& A, const FBFSelectionIdKey& B)
{
	// The pair (A, B) matches (B, A), but (A, A) does not match (A, B), as both entries must find
	// their partner.
	const bool bPairMatches = (A.First == B.First && A.Second == B.Second) || (A.First == B.Second && A.Second == B.First);
	return bPairMatches && A.GetIdentifying() == B.GetIdentifying();
}
