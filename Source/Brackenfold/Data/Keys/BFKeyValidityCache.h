// FBFKeyValidityCache: the valid keys of one list of weak keys, asked again and again (a gesture's
// keys at each of its steps). It remembers, per reference of the list, which deletion interface the
// object it names has, so a later check asks each object only whether it still lives, is not garbage
// and is not being deleted; the class of a live object never changes. Within one pass an object
// named again by the next slots (a polyline's segments share their polyline and their nodes) is
// answered from the pass's own recent answers. The keys it returns are
// BFSelectionKeys::FilterValidKeys' exactly, whatever happened to the list or its objects since.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

class IBFDeleteableData;
struct FBFWeakSelectionKey;

class FBFKeyValidityCache
{
public:
	// The keys that are set and whose every object is still valid and not deleted, in order. They
	// are copied into a vector the cache keeps, so the next call refills storage it already has;
	// the caller may take them (the next call then fills a new one).
	[[nodiscard]] std::vector<FBFSelectionKey>& FilterValidKeys(const std::vector<FBFWeakSelectionKey>& Keys);
	// Some key that passes satisfies the test (asked in order, until one does).
	[[nodiscard]] bool AnyValid(const std::vector<FBFWeakSelectionKey>& Keys, TFunctionRef<bool(const FBFSelectionKey&)> Test);
	// Asks the processor to start loading what the next check of the list reads (each object's
	// header and deletion side as last seen), so a caller working through several lists can have
	// the next one on its way while it handles this one. Changes nothing and reads no object.
	void Prefetch(const std::vector<FBFWeakSelectionKey>& Keys) const;

private:
	// One reference of the list as last seen: the object it named and that object's deletion side.
	struct FKnownReference
	{
		FWeakObjectPtr Object;
		const IBFDeleteableData* Deleteable = nullptr;
	};

	// Calls Visit with each key that passes, in order, until it answers false.
	template <typename VisitType> void ForEachValid(const std::vector<FBFWeakSelectionKey>& Keys, VisitType&& Visit);
	bool IsUsable(const TWeakObjectPtr<UBFBaseDataObject>& Reference, std::size_t Slot, bool bStrictDeletion);

	std::vector<FKnownReference> Known;
	std::vector<FBFSelectionKey> ValidKeys;
};
