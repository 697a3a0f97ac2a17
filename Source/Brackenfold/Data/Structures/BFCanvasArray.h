// FBFCanvasArray: the canvas items of a focusable object or a key plan, indexed three ways: every
// item in the order added, the items of each exact class, and the items of each pair of class and
// role class. Bins are looked up by exact class: a bin never answers for a subclass of its key.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

#include <memory>
#include <vector>

class FJsonObject;
class UBFBaseDataObject;
class UBFProjectData;
class UClass;

struct FCanvasBinWrapper
{
	DECLARE_STRUCT(FCanvasBinWrapper)

	std::vector<TObjectPtr<UBFBaseDataObject>> Bin;
};

// An item's exact class and, for a polyline with a role, its role's class (else null).
struct FBFCanvasArrayItemKey
{
	DECLARE_STRUCT(FBFCanvasArrayItemKey)

	static FBFCanvasArrayItemKey Of(const UBFBaseDataObject* Item);

	TSubclassOf<UBFBaseDataObject> TypeA;
	TSubclassOf<UBFBaseDataObject> TypeB;

	friend bool operator==(const FBFCanvasArrayItemKey& A, const FBFCanvasArrayItemKey& B) = default;
	friend uint32 GetTypeHash(const FBFCanvasArrayItemKey& Key) { return HashCombine(GetTypeHash(Key.TypeA), GetTypeHash(Key.TypeB)); }
};

struct FBFCanvasArray : public FBFSerializableStructLegacy
{
	DECLARE_STRUCT(FBFCanvasArray)

	// Appends the item to its class's bin, its pair's bin and the list of all items, also when it is
	// there already (it is then listed twice in each); false for null.
	bool Add(UBFBaseDataObject* Item);
	// Takes every occurrence of the item out of the three places; true only when all three held it.
	// An item whose role changed since it was added is still taken out of the pair bin it sits in.
	bool Remove(UBFBaseDataObject* Item);
	bool Contains(const UBFBaseDataObject* Item) const;

	// Null or a class that is not a data-object class: every item; else the class's own bin.
	std::vector<TObjectPtr<UBFBaseDataObject>> GetByClass(UClass* Class) const;
	// A null or non-data-object first class: every item; such a second class: GetByClass of the
	// first; else the pair's bin.
	std::vector<TObjectPtr<UBFBaseDataObject>> GetByClassPair(UClass* ClassA, UClass* ClassB) const;

	const std::vector<TObjectPtr<UBFBaseDataObject>>& GetAllItems() const { return AllItems.Bin; }
	// The class bins in the order a walk of the array's references meets them (the bin map's order),
	// so each item's first reference is its first place in its class's bin: the list of all items
	// and the pair bins, walked after them, hold the same items again.
	std::vector<const std::vector<TObjectPtr<UBFBaseDataObject>>*> GetBinsInReferenceOrder() const;
	// The class bin of an item of this class in that list, or null.
	const std::vector<TObjectPtr<UBFBaseDataObject>>* FindClassBin(const UClass* Class) const;
	// {"items": [{"type": "polyline", "object": the item's own form}, ...]}, every item in order but
	// the polylines that are not to be stored (DoNotSerialize).
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	// Each entry of "items" read as a polyline under the project, registered under its form's
	// GUID, and added; entries without a usable form are skipped.
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;
	const TMap<TSubclassOf<UBFBaseDataObject>, FCanvasBinWrapper>& GetPrimaryBin() const { return PrimaryBin; }
	int32 Num() const { return static_cast<int32>(AllItems.Bin.size()); }

private:
	TMap<TSubclassOf<UBFBaseDataObject>, FCanvasBinWrapper> PrimaryBin;
	FCanvasBinWrapper AllItems;
	TMap<FBFCanvasArrayItemKey, FCanvasBinWrapper> PrimaryAndSecondaryBin;
};
