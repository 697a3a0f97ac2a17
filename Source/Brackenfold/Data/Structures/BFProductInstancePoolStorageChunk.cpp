#include "Source/Brackenfold/Data/Structures/BFProductInstancePoolStorageChunk.h"

namespace
{
using FInstanceMap = TMap<FGuid, FBFProductInstance>;

// Whether Mine holds the ids of Other in the order and slots a copy would give them: in Other's
// order, without holes.
bool HasTheSlotsOfACopyOf(const FInstanceMap& Mine, const FInstanceMap& Other)
{
	if (Mine.Num() != Other.Num() || Mine.GetMaxIndex() != Mine.Num())
	{
		return false;
	}
	auto At = Mine.begin();
	for (const auto& Entry : Other)
	{
		if (!(At->Key == Entry.Key))
		{
			return false;
		}
		++At;
	}
	return true;
}
}

FBFProductInstancePoolStorageChunk::FBFProductInstancePoolStorageChunk(const FBFProductInstancePoolStorageChunk& Other)
	: Capacity(Other.Capacity)
{
	Map.Reserve(Capacity);
	for (const auto& Entry : Other.Map)
	{
		Map.Add(Entry.Key, Entry.Value);
	}
}

FBFProductInstancePoolStorageChunk& FBFProductInstancePoolStorageChunk::operator=(const FBFProductInstancePoolStorageChunk& Other)
{
	if (this == &Other)
	{
		return *this;
	}
	// A chunk of the same capacity that holds what a copy would, up to the instances' members,
	// takes them member by member and keeps the memory it holds: a rerun copies its plan this way.
	if (Capacity == Other.Capacity && HasTheSlotsOfACopyOf(Map, Other.Map))
	{
		auto Into = Map.begin();
		for (const auto& Entry : Other.Map)
		{
			Into->Value = Entry.Value;
			++Into;
		}
		return *this;
	}
	FBFProductInstancePoolStorageChunk Copy(Other);
	*this = std::move(Copy);
	return *this;
}
