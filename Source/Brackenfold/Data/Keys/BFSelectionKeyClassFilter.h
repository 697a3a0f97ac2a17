// FBFSelectionKeyClassFilter: a rule of the selection-key filter set that names the classes of a
// key's objects; a key it matches is filtered out. Mode 0 matches any key, 1 the exact classes
// (an unset sub-object class asks for no sub-object), 2 at least the set classes. Transient objects
// and levels that the focused placement shows for reference are spared unless asked for. The
// hash runs over all 32 bytes, so the bytes without a meaning stay zero.
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FBFSelectionKey;
class UClass;

struct FBFSelectionKeyClassFilter
{
	const UClass* MainClass = nullptr;
	const UClass* SubObject1Class = nullptr;
	const UClass* SubObject2Class = nullptr;
	uint8 Unused[2] = {0, 0};
	bool bMatchTransient = false;
	bool bIgnoreReferenceLevels = false;
	uint8 Mode = 0;
	uint8 Padding[3] = {0, 0, 0};

	bool Matches(const FBFSelectionKey& Key) const;

	friend bool operator==(const FBFSelectionKeyClassFilter& A, const FBFSelectionKeyClassFilter& B);
	friend uint32 GetTypeHash(const FBFSelectionKeyClassFilter& Filter);
};

static_assert(sizeof(FBFSelectionKeyClassFilter) == 32, "the filter's hash covers exactly its 32 bytes");
