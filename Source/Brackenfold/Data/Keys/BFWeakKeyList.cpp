/*
 * Answers which keys of a fixed list still have all their objects, without asking a shared object
 * twice in a full check. The constructor flattens the set keys into index arrays over the distinct
 * objects. GetValidKeys tests each object once, then judges the keys from those answers and keeps
 * the result for the current liveness revision and deletion rule. AnyValid goes straight to the
 * objects and neither uses nor changes that kept result.
 */
#include "Source/Brackenfold/Data/Keys/BFWeakKeyList.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectLiveness.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <unordered_map>
#include <utility>

namespace
{
// Hashes the weak pointer itself, so references to one object share one entry in the index map.
struct FWeakIdentityHash
{
	std::size_t operator()(const FWeakObjectPtr& Object) const { return GetTypeHash(Object); }
};
}

FBFWeakKeyList::FBFWeakKeyList(std::vector<FBFWeakSelectionKey> InKeys)
	: Keys(std::move(InKeys))
{
	std::unordered_map<FWeakObjectPtr, uint32, FWeakIdentityHash> IndexOf;
	KeyObjects.push_back(0);
	for (const FBFWeakSelectionKey& Weak : Keys)
	{
		if (!Weak.bIsKeySet)
		{
			continue;
		}
		SetKeys.push_back(Weak.Key);
		for (const TWeakObjectPtr<UBFBaseDataObject>& Reference : Weak.WeakObjectPtrs)
		{
			// The size before the push is the new object's index, so Objects may grow only when
			// the map did.
			const auto [Found, bAdded] = IndexOf.try_emplace(Reference.GetWeakPtr(), static_cast<uint32>(Objects.size()));
			if (bAdded)
			{
				Objects.push_back({Reference.GetWeakPtr()});
			}
			ObjectIndices.push_back(Found->second);
		}
		KeyObjects.push_back(static_cast<uint32>(ObjectIndices.size()));
	}
	Usable.resize(Objects.size());
}

// The weak pointer has to resolve before anything else: the cached deletion side belongs to the
// same object and may be read only while that object lives.
bool FBFWeakKeyList::IsUsable(FObjectReference& Reference, bool bStrictDeletion)
{
	// As BFDataUtils::IsValidAndNotDeleted. One weak identity names one object for as long as it
	// resolves, and an object's class never changes, so its deletion side is looked up once.
	const UObject* Object = Reference.Object.Get();
	if (Object == nullptr || Object->HasAnyFlags(RF_GarbageFlags))
	{
		return false;
	}
	Reference.Address = Object;
	if (bStrictDeletion)
	{
		return true;
	}
	if (!Reference.bDeleteableKnown)
	{
		Reference.Deleteable = Cast<IBFDeleteableData>(Object);
		Reference.DeletionFlag = Reference.Deleteable != nullptr ? &Reference.Deleteable->bBeingDeleted : nullptr;
		// Separates "looked up and found none" from "not looked up yet", as Deleteable is null in
		// both cases.
		Reference.bDeleteableKnown = true;
	}
	return Reference.Deleteable == nullptr || !Reference.Deleteable->IsBeingDeleted();
}

bool FBFWeakKeyList::CheckObjects()
{
	// Nothing runs between the checks, so the flag is read once.
	const bool bStrictDeletion = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	bool bAll = true;
	for (std::size_t Index = 0; Index < Objects.size(); ++Index)
	{
		// The loop goes on after a failure because GetValidKeys reads the answer of every object
		// when it filters.
		Usable[Index] = IsUsable(Objects[Index], bStrictDeletion);
		bAll = bAll && Usable[Index] != 0;
	}
	return bAll;
}

const std::vector<FBFSelectionKey>& FBFWeakKeyList::GetValidKeys()
{
	const uint64 Revision = ObjectLiveness::GetRevision();
	const bool bStrict = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	// The deletion rule is compared too, since switching the feature flag can change the answers
	// under an unchanged revision.
	if (CheckedRevision == Revision && bCheckedStrict == bStrict)
	{
		return bAllUsable ? SetKeys : Filtered;
	}
	CheckedRevision = Revision;
	bCheckedStrict = bStrict;
	bAllUsable = CheckObjects();
	if (bAllUsable)
	{
		return SetKeys;
	}
	Filtered.clear();
	for (std::size_t Key = 0; Key < SetKeys.size(); ++Key)
	{
		bool bValid = true;
		// A key without objects has an empty range and stays valid.
		for (uint32 Position = KeyObjects[Key]; bValid && Position < KeyObjects[Key + 1]; ++Position)
		{
			bValid = Usable[ObjectIndices[Position]] != 0;
		}
		if (bValid)
		{
			Filtered.push_back(SetKeys[Key]);
		}
	}
	return Filtered;
}

bool FBFWeakKeyList::AnyValid(TFunctionRef<bool(const FBFSelectionKey&)> Test)
{
	// Only the keys that satisfy the test have their objects asked.
	const bool bStrictDeletion = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	for (std::size_t Key = 0; Key < SetKeys.size(); ++Key)
	{
		if (!Test(SetKeys[Key]))
		{
			continue;
		}
		bool bValid = true;
		for (uint32 Position = KeyObjects[Key]; bValid && Position < KeyObjects[Key + 1]; ++Position)
		{
			bValid = IsUsable(Objects[ObjectIndices[Position]], bStrictDeletion);
		}
		if (bValid)
		{
			return true;
		}
	}
	return false;
}

void FBFWeakKeyList::Prefetch() const
{
	if (CheckedRevision == ObjectLiveness::GetRevision())
	{
		// The next check reads nothing.
		return;
	}
	for (const FObjectReference& Reference : Objects)
	{
		if (Reference.Address != nullptr)
		{
			// A prefetch is only a hint and does not fault on a stale address, so the object may
			// be gone by now. The three hints are 64 bytes apart.
			const char* Start = reinterpret_cast<const char*>(Reference.Address);
			__builtin_prefetch(Start);
			__builtin_prefetch(Start + 64);
			__builtin_prefetch(Start + 128);
		}
		if (Reference.Deleteable != nullptr)
		{
			__builtin_prefetch(Reference.Deleteable);
			__builtin_prefetch(Reference.DeletionFlag);
		}
	}
}
