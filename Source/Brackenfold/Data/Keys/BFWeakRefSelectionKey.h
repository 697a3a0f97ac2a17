// FBFWeakRefSelectionKey: a selection key by object ids, which survives its objects being deleted
// and rebuilt (undo, shared-document changes, paste). Keys are one when their three ids agree in
// order, as the hash combines them in order; the resolved key, the flag and the kind take no part.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <functional>

struct FBFWeakRefSelectionKey
{
	DECLARE_STRUCT(FBFWeakRefSelectionKey)

	FBFWeakRefSelectionKey() = default;
	// The ids of the key's objects (zero for a null one) and its kind; bIsKeySet stays false.
	explicit FBFWeakRefSelectionKey(const FBFSelectionKey& InKey);
	FBFWeakRefSelectionKey(EBFSelectionKeyType InType, const FGuid& InMainObject, const FGuid& InSubObjectOne, const FGuid& InSubObjectTwo);

	// Turns each non-zero id back into its object (null when the object is gone) and copies the kind.
	FBFSelectionKey ResolveKey(const std::function<UBFBaseDataObject*(const FGuid& Id)>& FindObject) const;

	friend bool operator==(const FBFWeakRefSelectionKey& A, const FBFWeakRefSelectionKey& B)
	{
		return A.MainObject == B.MainObject && A.SubObjectOne == B.SubObjectOne && A.SubObjectTwo == B.SubObjectTwo;
	}
	friend uint32 GetTypeHash(const FBFWeakRefSelectionKey& Key);

	FBFSelectionKey Key;
	bool bIsKeySet = false;
	FGuid MainObject;
	FGuid SubObjectOne;
	FGuid SubObjectTwo;
	EBFSelectionKeyType Type = EBFSelectionKeyType::Unknown;
};
