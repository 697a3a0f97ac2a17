/*
 * Keeps three indexes of the same canvas items in step and writes the items out as JSON. Add and
 * Remove derive an item's key from its class and current role, update all three bins and then tell
 * the change broker. The lookups read one bin each, and the JSON form walks AllItems, so it
 * follows the order of adding. An item's role can change while it is listed, which moves its key
 * but not its entry, and Remove allows for that.
 */
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Enums/BFCanvasItemType.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{
// Decides whether a class can act as a filter: the lookups treat a null or unrelated class as no
// filter at all.
bool IsDataObjectClass(const UClass* Class)
{
	return Class != nullptr && Class->IsChildOf(UBFBaseDataObject::StaticClass());
}

// Whether the bin held the item; every occurrence goes.
bool RemoveFromBin(FCanvasBinWrapper& Wrapper, const UBFBaseDataObject* Item)
{
	return std::erase(Wrapper.Bin, Item) > 0;
}
}

FBFCanvasArrayItemKey FBFCanvasArrayItemKey::Of(const UBFBaseDataObject* Item)
{
	FBFCanvasArrayItemKey Key;
	if (Item == nullptr)
	{
		return Key;
	}
	Key.TypeA = Item->GetClass();
	// TypeB stays null for an item that is no polyline and for a polyline without a role, so these
	// share one pair bin per class.
	if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item))
	{
		if (const UBFPolylineRole* Role = Polyline->GetRoleComponent())
		{
			Key.TypeB = Role->GetClass();
		}
	}
	return Key;
}

namespace
{
// The change broker's next refresh looks where the item went or came from.
void NoteLinked(const UBFBaseDataObject* Item)
{
	// An object may have no broker; the array then changes without a notice.
	if (UBFDataObjectChangeBroker* Broker = Item->GetChangeBroker())
	{
		Broker->NoteLinked(Item);
	}
}
}

bool FBFCanvasArray::Add(UBFBaseDataObject* Item)
{
	if (Item == nullptr)
	{
		return false;
	}
	const FBFCanvasArrayItemKey Key = FBFCanvasArrayItemKey::Of(Item);
	// FindOrAdd makes the bin on the first item of a class. Remove empties bins but leaves their
	// map entries, so a later Add finds the bin again.
	PrimaryBin.FindOrAdd(Key.TypeA).Bin.emplace_back(Item);
	PrimaryAndSecondaryBin.FindOrAdd(Key).Bin.emplace_back(Item);
	AllItems.Bin.emplace_back(Item);
	NoteLinked(Item);
	return true;
}

bool FBFCanvasArray::Remove(UBFBaseDataObject* Item)
{
	if (Item == nullptr)
	{
		return false;
	}
	// Built from the role the item has now, which need not be the one it was added under.
	const FBFCanvasArrayItemKey Key = FBFCanvasArrayItemKey::Of(Item);
	FCanvasBinWrapper* ClassBin = PrimaryBin.Find(Key.TypeA);
	const bool bInClassBin = ClassBin != nullptr && RemoveFromBin(*ClassBin, Item);
	FCanvasBinWrapper* PairBin = PrimaryAndSecondaryBin.Find(Key);
	const bool bInPairBin = PairBin != nullptr && RemoveFromBin(*PairBin, Item);
	if (!bInPairBin)
	{
		// Added under another role: no pair bin may keep it.
		for (auto& [OtherKey, Wrapper] : PrimaryAndSecondaryBin)
		{
			RemoveFromBin(Wrapper, Item);
		}
	}
	const bool bInAllItems = RemoveFromBin(AllItems, Item);
	// Sent even when no bin held the item; only a null item skips it.
	NoteLinked(Item);
	// A changed role gives false although the item is gone from everywhere: the pair bin for the
	// new key did not hold it. False therefore does not mean that nothing was removed.
	return bInClassBin && bInPairBin && bInAllItems;
}

bool FBFCanvasArray::Contains(const UBFBaseDataObject* Item) const
{
	// Scans the full list, so the answer does not depend on the item's role, at a cost that grows
	// with the number of items.
	return Item != nullptr && std::find(AllItems.Bin.begin(), AllItems.Bin.end(), Item) != AllItems.Bin.end();
}

std::vector<TObjectPtr<UBFBaseDataObject>> FBFCanvasArray::GetByClass(UClass* Class) const
{
	if (!IsDataObjectClass(Class))
	{
		// The result is a copy, so a caller may add or remove items while looping over it.
		return AllItems.Bin;
	}
	const FCanvasBinWrapper* Wrapper = PrimaryBin.Find(TSubclassOf<UBFBaseDataObject>(Class));
	return Wrapper ? Wrapper->Bin : std::vector<TObjectPtr<UBFBaseDataObject>>();
}

std::vector<TObjectPtr<UBFBaseDataObject>> FBFCanvasArray::GetByClassPair(UClass* ClassA, UClass* ClassB) const
{
	if (!IsDataObjectClass(ClassA))
	{
		return AllItems.Bin;
	}
	// A null second class widens the search to the whole of ClassA; it does not select the items
	// without a role.
	if (!IsDataObjectClass(ClassB))
	{
		return GetByClass(ClassA);
	}
	FBFCanvasArrayItemKey Key;
	Key.TypeA = ClassA;
	Key.TypeB = ClassB;
	const FCanvasBinWrapper* Wrapper = PrimaryAndSecondaryBin.Find(Key);
	return Wrapper ? Wrapper->Bin : std::vector<TObjectPtr<UBFBaseDataObject>>();
}

std::vector<const std::vector<TObjectPtr<UBFBaseDataObject>>*> FBFCanvasArray::GetBinsInReferenceOrder() const
{
	std::vector<const std::vector<TObjectPtr<UBFBaseDataObject>>*> Bins;
	Bins.reserve(static_cast<std::size_t>(PrimaryBin.Num()));
	for (const auto& [Class, Wrapper] : PrimaryBin)
	{
		// These point into the map's own bins, so use them only while the array stays unchanged. A
		// bin emptied by Remove is still listed.
		Bins.push_back(&Wrapper.Bin);
	}
	return Bins;
}

const std::vector<TObjectPtr<UBFBaseDataObject>>* FBFCanvasArray::FindClassBin(const UClass* Class) const
{
	const FCanvasBinWrapper* Wrapper = PrimaryBin.Find(TSubclassOf<UBFBaseDataObject>(const_cast<UClass*>(Class)));
	return Wrapper ? &Wrapper->Bin : nullptr;
}

IMPLEMENT_STRUCT(FCanvasBinWrapper, "/Script/Brackenfold")
{
	Struct.Property("Bin", &ThisStruct::Bin);
}

IMPLEMENT_STRUCT(FBFCanvasArrayItemKey, "/Script/Brackenfold")
{
	Struct.Property("TypeA", &ThisStruct::TypeA);
	Struct.Property("TypeB", &ThisStruct::TypeB);
}

IMPLEMENT_STRUCT(FBFCanvasArray, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	// PrimaryBin is registered ahead of AllItems and the pair bins, the order
	// GetBinsInReferenceOrder relies on; keep it first.
	Struct.Property("PrimaryBin", &ThisStruct::PrimaryBin, CPF_NativeAccessSpecifierPrivate);
	Struct.Property("AllItems", &ThisStruct::AllItems, CPF_NativeAccessSpecifierPrivate);
	Struct.Property("PrimaryAndSecondaryBin", &ThisStruct::PrimaryAndSecondaryBin, CPF_NativeAccessSpecifierPrivate);
}

std::shared_ptr<FJsonObject> FBFCanvasArray::GetJSONObject() const
{
	// Every canvas item is of the one item type, Polyline, named with a lower-case first letter.
	std::string ItemType = StaticEnum<EBFCanvasItemType>()->GetNameStringByValue(static_cast<int64>(EBFCanvasItemType::Polyline));
	if (!ItemType.empty())
	{
		// The cast to unsigned char is needed because tolower is undefined for negative char
		// values. "Polyline" becomes "polyline".
		ItemType[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(ItemType[0])));
	}
	std::vector<std::shared_ptr<FJsonValue>> Items;
	for (const TObjectPtr<UBFBaseDataObject>& Item : AllItems.Bin)
	{
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
		// The null test on the item comes before its form is asked for below. An item that is not
		// a polyline has no attributes to check and is written.
		if (Item == nullptr || (Polyline != nullptr && EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSerialize)))
		{
			continue;
		}
		auto Entry = std::make_shared<FJsonObject>();
		Entry->SetStringField("type", ItemType);
		Entry->SetObjectField("object", Item->GetJSONObject());
		Items.push_back(std::make_shared<FJsonValueObject>(Entry));
	}
	auto Object = std::make_shared<FJsonObject>();
	Object->SetArrayField("items", Items);
	return Object;
}
