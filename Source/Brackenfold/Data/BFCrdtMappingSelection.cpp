// The writer of the current selection.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
// The tools manager's selection of the data owner the current selection belongs to.
const UBFSelectionData* FindSelectionData(const UBFCurrentSelection& CurrentSelection)
{
	// A null at any step is passed on instead of followed, so an owner without a tools manager
	// reads the same as no owner at all.
	const UBFDataOwner* Owner = CurrentSelection.GetDataOwner();
	const UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr;
	return Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
}

// The key's id derives from the selection's and the key's hash, so it holds within one run only.
std::shared_ptr<BFSchema::selectionKey> WriteKey(const FGuid& SelectionId, const FBFSelectionKey& Key, uint32 Slot)
{
	auto Written = BFSchema::selectionKey::Create();
	// The slot separates keys that would otherwise share an id: an object both selected (slot 0)
	// and hovered (slot 1) gets two different ids under one selection.
	Written->Id = FBFGuidUtils::MixSeed(FBFGuidUtils::MixSeed(SelectionId, GetTypeHash(Key)), Slot);
	Written->MainObject = UBFBaseDataObject::GetObjectIdSafe(Key.MainObject);
	Written->SubObject1 = UBFBaseDataObject::GetObjectIdSafe(Key.SubObject1);
	Written->SubObject2 = UBFBaseDataObject::GetObjectIdSafe(Key.SubObject2);
	return Written;
}

// The types of both references stay empty: the differential writer does not compare them.
std::shared_ptr<BFSchema::productInstanceKey> WriteProductKey(const FGuid& SelectionId, const FBFProductInstanceKey& Key, uint32 Slot)
{
	const uint32 InstanceHash = GetTypeHash(Key.InstanceId);
	// The shifts and the sum make the order of the two ids count. With hashes 1 for the instance
	// and 0 for the level the result is 1 ^ (2654435769 + 64) = 2654435832; swapped, it is
	// 2654435770. The unsigned arithmetic wraps on overflow.
	const uint32 Hash = InstanceHash ^ (GetTypeHash(Key.LevelId) + 2654435769u + (InstanceHash << 6) + (InstanceHash >> 2));
	auto Written = BFSchema::productInstanceKey::Create();
	Written->Id = FBFGuidUtils::MixSeed(FBFGuidUtils::MixSeed(SelectionId, Hash), Slot);
	Written->Instance.Target = Key.InstanceId;
	Written->Level.Target = Key.LevelId;
	return Written;
}
}

// Without selection data the result is still an object, holding the id and four empty lists, and
// not null.
std::shared_ptr<BFSchema::selectionState> FBFCrdtMapping::WriteSelectionState(const UBFCurrentSelection& CurrentSelection)
{
	auto Object = BFSchema::selectionState::Create();
	const FGuid Id = CurrentSelection.GetObjectId();
	Object->Id = Id;
	const UBFSelectionData* Selection = FindSelectionData(CurrentSelection);
	if (Selection == nullptr)
	{
		return Object;
	}
	for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
	{
		if (Key.MainObject != nullptr)
		{
			Object->SelectedDrivers.push_back(WriteKey(Id, Key, 0));
		}
	}
	FBFSelectionKey Hovered;
	// At most one hovered driver is written, the first, while the hovered products below are
	// written in full.
	if (Selection->GetFirstHoveredKey(Hovered))
	{
		Object->HoveredDrivers.push_back(WriteKey(Id, Hovered, 1));
	}
	for (const FBFProductInstanceKey& Key : Selection->GetSelectedProductKeys())
	{
		Object->SelectedProductInstances.push_back(WriteProductKey(Id, Key, 0));
	}
	for (const FBFProductInstanceKey& Key : Selection->GetHoveredProductKeys())
	{
		Object->HoveredProductInstances.push_back(WriteProductKey(Id, Key, 1));
	}
	return Object;
}
