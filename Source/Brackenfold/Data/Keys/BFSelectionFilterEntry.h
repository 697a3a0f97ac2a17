// FBFSelectionFilterEntry: one allow or deny rule of a selection key filter set. The rules that the
// tools build decide for themselves which keys they match; the entry is one element of its set
// under its name.
#pragma once

#include "Platform/Core/String/Name.h"

#include <functional>

struct FBFSelectionKey;

struct FBFSelectionFilterEntry
{
	FName Name;
	std::function<bool(const FBFSelectionKey& Key)> Matcher;

	bool Matches(const FBFSelectionKey& Key) const { return Matcher && Matcher(Key); }

	friend bool operator==(const FBFSelectionFilterEntry& A, const FBFSelectionFilterEntry& B) { return A.Name == B.Name; }
	friend uint32 GetTypeHash(const FBFSelectionFilterEntry& Entry) { return GetTypeHash(Entry.Name); }
};
