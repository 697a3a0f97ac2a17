#include "Source/Brackenfold/Data/Structures/BFProductInstancePoolStorageChunk.h"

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
	if (this != &Other)
	{
		FBFProductInstancePoolStorageChunk Copy(Other);
		*this = std::move(Copy);
	}
	return *this;
}
