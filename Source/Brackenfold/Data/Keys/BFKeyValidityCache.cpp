#include "Source/Brackenfold/Data/Keys/BFKeyValidityCache.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <array>
#include <utility>

bool FBFKeyValidityCache::IsUsable(const TWeakObjectPtr<UBFBaseDataObject>& Reference, std::size_t Slot, bool bStrictDeletion)
{
	// As BFDataUtils::IsValidAndNotDeleted, with the interface looked up only for an object not seen
	// in this slot before.
	const UObject* Object = Reference.Get();
	if (Object == nullptr || Object->HasAnyFlags(RF_GarbageFlags))
	{
		return false;
	}
	if (bStrictDeletion)
	{
		return true;
	}
	FKnownReference& Entry = Known[Slot];
	if (!(Entry.Object == Reference.GetWeakPtr()))
	{
		Entry.Object = Reference.GetWeakPtr();
		Entry.Deleteable = Cast<IBFDeleteableData>(Object);
	}
	return Entry.Deleteable == nullptr || !Entry.Deleteable->IsBeingDeleted();
}

namespace
{
// The answers of the last few objects asked in one pass, by weak identity (index and serial): an
// identity names one object, and nothing runs between the checks of a pass to change its answer.
class FRecentAnswers
{
public:
	const bool* Find(const FWeakObjectPtr& Object) const
	{
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			if (Entries[Index].first == Object)
			{
				return &Entries[Index].second;
			}
		}
		return nullptr;
	}
	void Add(const FWeakObjectPtr& Object, bool bUsable)
	{
		Entries[Next] = {Object, bUsable};
		Next = (Next + 1) % Entries.size();
		Count = std::max(Count, Next == 0 ? Entries.size() : Next);
	}

private:
	// A key names its main object and up to two sub-objects: the next key's repeats lie within four.
	std::array<std::pair<FWeakObjectPtr, bool>, 4> Entries{};
	std::size_t Next = 0;
	std::size_t Count = 0;
};
}

template <typename VisitType> void FBFKeyValidityCache::ForEachValid(const std::vector<FBFWeakSelectionKey>& Keys, VisitType&& Visit)
{
	// Nothing runs between the checks of one pass, so the flag is read once.
	const bool bStrictDeletion = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	FRecentAnswers Recent;
	std::size_t Slot = 0;
	for (const FBFWeakSelectionKey& Weak : Keys)
	{
		bool bValid = Weak.bIsKeySet;
		for (const TWeakObjectPtr<UBFBaseDataObject>& Reference : Weak.WeakObjectPtrs)
		{
			if (Slot == Known.size())
			{
				Known.emplace_back();
			}
			if (bValid)
			{
				if (const bool* Answer = Recent.Find(Reference.GetWeakPtr()))
				{
					bValid = *Answer;
				}
				else
				{
					bValid = IsUsable(Reference, Slot, bStrictDeletion);
					Recent.Add(Reference.GetWeakPtr(), bValid);
				}
			}
			++Slot;
		}
		if (bValid && !Visit(Weak))
		{
			return;
		}
	}
}

std::vector<FBFSelectionKey>& FBFKeyValidityCache::FilterValidKeys(const std::vector<FBFWeakSelectionKey>& Keys)
{
	std::size_t Count = 0;
	ForEachValid(Keys, [this, &Count](const FBFWeakSelectionKey& Weak) {
		// Assigning over a kept key reuses its parent list's storage.
		if (Count < ValidKeys.size())
		{
			ValidKeys[Count] = Weak.Key;
		}
		else
		{
			ValidKeys.push_back(Weak.Key);
		}
		++Count;
		return true;
	});
	ValidKeys.resize(Count);
	return ValidKeys;
}

bool FBFKeyValidityCache::AnyValid(const std::vector<FBFWeakSelectionKey>& Keys, TFunctionRef<bool(const FBFSelectionKey&)> Test)
{
	bool bFound = false;
	ForEachValid(Keys, [&bFound, &Test](const FBFWeakSelectionKey& Weak) {
		bFound = Test(Weak.Key);
		return !bFound;
	});
	return bFound;
}

void FBFKeyValidityCache::Prefetch(const std::vector<FBFWeakSelectionKey>& Keys) const
{
	// Only addresses are taken here: an object that is gone is never read.
	const UBFBaseDataObject* Previous = nullptr;
	for (const FBFWeakSelectionKey& Weak : Keys)
	{
		for (const UBFBaseDataObject* Object : {Weak.Key.MainObject.Get(), Weak.Key.SubObject1.Get(), Weak.Key.SubObject2.Get()})
		{
			if (Object != nullptr && Object != Previous)
			{
				__builtin_prefetch(Object);
				Previous = Object;
			}
		}
	}
	for (const FKnownReference& Entry : Known)
	{
		if (Entry.Deleteable != nullptr)
		{
			__builtin_prefetch(Entry.Deleteable);
		}
	}
}
