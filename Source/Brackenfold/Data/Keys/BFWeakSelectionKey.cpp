/*
 * Pairs a copied selection key with weak pointers to its objects, taken once at construction;
 * changing Key later does not update them.
 */
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

#include <algorithm>

FBFWeakSelectionKey::FBFWeakSelectionKey(const FBFSelectionKey& InKey)
	: Key(InKey)
	, bIsKeySet(true)
{
	for (UBFBaseDataObject* Object : {Key.MainObject.Get(), Key.SubObject1.Get(), Key.SubObject2.Get()})
	{
		if (Object != nullptr)
		{
			WeakObjectPtrs.emplace_back(Object);
		}
	}
}

bool FBFWeakSelectionKey::IsValid() const
{
	// The flag is tested first because a default key has no pointers, and all_of over an empty
	// list is true.
	return bIsKeySet && std::all_of(WeakObjectPtrs.begin(), WeakObjectPtrs.end(), [](const TWeakObjectPtr<UBFBaseDataObject>& Object) {
		return BFDataUtils::IsValidAndNotDeleted(Object.Get());
	});
}

IMPLEMENT_STRUCT(FBFWeakSelectionKey, "/Script/Brackenfold")
{
	Struct.Property("Key", &ThisStruct::Key);
	Struct.Property("bIsKeySet", &ThisStruct::bIsKeySet);
	Struct.Property("WeakObjectPtrs", &ThisStruct::WeakObjectPtrs);
}
