#include "Source/Brackenfold/Data/Keys/BFKeyValidityCache.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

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

template <typename VisitType> void FBFKeyValidityCache::ForEachValid(const std::vector<FBFWeakSelectionKey>& Keys, VisitType&& Visit)
{
	// Nothing runs between the checks of one pass, so the flag is read once.
	const bool bStrictDeletion = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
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
			bValid = bValid && IsUsable(Reference, Slot, bStrictDeletion);
			++Slot;
		}
		if (bValid && !Visit(Weak))
		{
			return;
		}
	}
}

std::vector<FBFSelectionKey> FBFKeyValidityCache::FilterValidKeys(const std::vector<FBFWeakSelectionKey>& Keys)
{
	std::vector<FBFSelectionKey> Valid;
	Valid.reserve(Keys.size());
	ForEachValid(Keys, [&Valid](const FBFWeakSelectionKey& Weak) {
		Valid.push_back(Weak.Key);
		return true;
	});
	return Valid;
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
