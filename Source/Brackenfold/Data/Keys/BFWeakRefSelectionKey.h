// FBFWeakRefSelectionKey: a selection key by object ids, which survives its objects being deleted
// and rebuilt (undo, shared-document changes, paste). Keys are one when their three ids agree in
// order, as the hash combines them in order; the resolved key, the flag and the kind take no part.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <functional>
#include <memory>

class UBFProjectData;

struct FBFWeakRefSelectionKey
{
	DECLARE_STRUCT(FBFWeakRefSelectionKey)

	FBFWeakRefSelectionKey() = default;
	// The ids of the key's objects (zero for a null one) and its kind; bIsKeySet stays false.
	explicit FBFWeakRefSelectionKey(const FBFSelectionKey& InKey);
	FBFWeakRefSelectionKey(EBFSelectionKeyType InType, const FGuid& InMainObject, const FGuid& InSubObjectOne, const FGuid& InSubObjectTwo);

	// Only the ids of the data-object keys are taken.
	FBFWeakRefSelectionKey(EBFSelectionKeyType InType, const FBFDataObjectKey& InMainObject, const FBFDataObjectKey& InSubObjectOne,
		const FBFDataObjectKey& InSubObjectTwo);

	// Turns each non-zero id back into its object (null when the object is gone) and copies the kind.
	FBFSelectionKey ResolveKey(const std::function<UBFBaseDataObject*(const FGuid& Id)>& FindObject) const;
	// Resolves Key through the project's registry, in place. A reference whose object is no longer
	// registered becomes null rather than keep pointing at the deleted object.
	FBFWeakRefSelectionKey& ResolveKey(const UBFProjectData* Project);
	// Takes the three ids of a shared-document selection key; Key, bIsKeySet and Type stay.
	void SetFromSchema(std::shared_ptr<BFSchema::selectionKey> SchemaKey);

	// Each non-zero id of the main object and the two sub-objects names a live data object of the
	// project; zero ids are passed over.
	[[nodiscard]] bool IsValid(const UBFProjectData* Project) const;
	// Replaces each of the three ids that the map holds by its new id (after a paste gave the
	// objects new identities); the others stay.
	void RemapGuids(const TMap<FGuid, FGuid>& NewIds);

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
