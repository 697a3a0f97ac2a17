/*
 * Each watcher list is flattened into a key of two words per entry, looked up in a hash table and
 * given the next number when first met.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFWatchListShapes.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDispatchMemo.h"

#include <farmhash.h>

std::size_t FBFWatchListShapes::FHash::operator()(const std::vector<uint64>& Key) const
{
	return util::Hash64(reinterpret_cast<const char*>(Key.data()), Key.size() * sizeof(uint64));
}

uint32 FBFWatchListShapes::Find(const FBFWatcher* Entries, std::size_t NumEntries)
{
	if (NumEntries == 0 || NumEntries > FBFDispatchMemo::FPassedOverPlaces::MaxPlaces)
	{
		return None;
	}
	Key.clear();
	for (std::size_t Place = 0; Place < NumEntries; ++Place)
	{
		const FBFWatcher& Entry = Entries[Place];
		Key.push_back(FBFDispatchMemo::NoEffectEntry(Entry));
		// The mask fills the low 16 bits and the generation sits above: generation 3 with mask
		// 0x41 gives 0x30041.
		Key.push_back((uint64{static_cast<uint32>(FBFDispatchMemo::NoEffectGeneration(Entry))} << 16) | Entry.Mask);
	}
	if (const auto Found = Numbers.find(Key); Found != Numbers.end())
	{
		return Found->second;
	}
	// Clear does not restart LastNumber, so the second test ends the numbering before None itself
	// would be given.
	if (Numbers.size() >= MaxShapes || LastNumber + 1 == None)
	{
		return None;
	}
	Numbers.emplace(Key, ++LastNumber);
	return LastNumber;
}
