// FBFSelectionKeyClassFilter: a kind of selection key, named by the classes of the key's objects
// and the indices it uses; in a filter set's class filters a key it matches is filtered out, among
// its allowed kinds a key it matches is let through. Mode 0
// matches any key, 1 the exact kind (an unset sub-object class asks for no sub-object, and each
// index is set exactly when its flag asks for it), 2 at least the set classes and the flagged
// indices. Transient objects and levels that the focused placement shows for reference are spared
// unless asked for. The hash runs over all 32 bytes, so the bytes without a meaning stay zero.
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FBFSelectionKey;
class UClass;

struct FBFSelectionKeyClassFilter
{
	const UClass* MainClass = nullptr;
	const UClass* SubObject1Class = nullptr;
	const UClass* SubObject2Class = nullptr;
	bool bUsesSubObjIndex1 = false;
	bool bUsesSubObjIndex2 = false;
	bool bMatchTransient = false;
	bool bIgnoreReferenceLevels = false;
	uint8 Mode = 0;
	uint8 Padding[3] = {0, 0, 0};

	bool Matches(const FBFSelectionKey& Key) const;

	friend bool operator==(const FBFSelectionKeyClassFilter& A, const FBFSelectionKeyClassFilter& B);
	friend uint32 GetTypeHash(const FBFSelectionKeyClassFilter& Filter);
};

static_assert(sizeof(FBFSelectionKeyClassFilter) == 32, "the filter's hash covers exactly its 32 bytes");
