// FBFWeakSelectionKey: a selection key that does not keep its objects alive; the weak pointers tell
// whether they still exist.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <vector>

struct FBFWeakSelectionKey
{
	DECLARE_STRUCT(FBFWeakSelectionKey)

	FBFWeakSelectionKey() = default;
	// Copies the key and holds weak pointers to its main object and sub-objects, in that order,
	// skipping the null ones.
	explicit FBFWeakSelectionKey(const FBFSelectionKey& InKey);

	// The key is set and each of its objects is still there and not deleted (a set key without
	// objects is valid).
	[[nodiscard]] bool IsValid() const;
	[[nodiscard]] FBFSelectionKey Get() const { return Key; }

	FBFSelectionKey Key;
	bool bIsKeySet = false;
	std::vector<TWeakObjectPtr<UBFBaseDataObject>> WeakObjectPtrs;
};
