// Building keys from spatial-cache records, keeping the weakly held keys that are still alive,
// and the attributes of a key's polylines.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace
{
// The owners met from the placement up its chain of outer entries.
std::vector<TObjectPtr<UObject>> PlacementHierarchy(const FBFSpatialGraph& Placements, int32 Index)
{
	std::vector<TObjectPtr<UObject>> Hierarchy;
	// The chain is bounded by the table's size, so a table with a cycle still ends.
	for (int32 Steps = 0; Placements.IsValidIndex(Index) && Steps < Placements.Num(); ++Steps)
	{
		Hierarchy.emplace_back(Placements.Nodes[static_cast<size_t>(Index)].Object.Get());
		Index = Placements.Nodes[static_cast<size_t>(Index)].Parent;
	}
	return Hierarchy;
}

UBFBaseDataObject* LineOf(const UBFNodeData* Node) { return Node != nullptr ? Cast<UBFBaseDataObject>(Node->GetOuter()) : nullptr; }
}

void BFSelectionKeys::AppendLineSegmentKeys(
	std::vector<FBFSelectionKey>& OutKeys, const std::vector<FBFSpatialCacheResult>& Records, const FBFSpatialGraph& Placements)
{
	// Keys are built in place: a key has no move, so every move or regrowth would copy its containers.
	size_t Count = OutKeys.size();
	for (const FBFSpatialCacheResult& Record : Records)
	{
		Count += std::max<size_t>(Record.Entries.size(), 2) - 1;
	}
	OutKeys.reserve(Count);
	// Records come in runs of one placement.
	std::vector<TObjectPtr<UObject>> Hierarchy;
	std::optional<int32> HierarchyPlacement;
	for (const FBFSpatialCacheResult& Record : Records)
	{
		if (HierarchyPlacement != Record.PlacementIndex)
		{
			Hierarchy = PlacementHierarchy(Placements, Record.PlacementIndex);
			HierarchyPlacement = Record.PlacementIndex;
		}
		const float Elevation = static_cast<float>(double(Record.Height) + Record.Transform.GetTranslation().Z);
		auto Append = [&]() -> FBFSelectionKey& {
			FBFSelectionKey& Key = OutKeys.emplace_back();
			Key.bIsExtendedKey = false;
			Key.Elevation = Elevation;
			Key.ParentHierarchy = Hierarchy;
			return Key;
		};
		const std::vector<FBFSpatialCacheEntry>& Entries = Record.Entries;
		if (Entries.size() == 1)
		{
			FBFSelectionKey& Key = Append();
			UBFNodeData* Node = Entries[0].Node.Get();
			Key.KeyType = EBFSelectionKeyType::Point;
			Key.MainObject = LineOf(Node);
			Key.SubObject1 = Node;
			Key.SubObjIndex1 = Entries[0].Index;
			Key.SubObjIndex2 = -1;
			continue;
		}
		for (size_t Index = 0; Index + 1 < Entries.size(); ++Index)
		{
			FBFSelectionKey& Key = Append();
			UBFNodeData* First = Entries[Index].Node.Get();
			Key.KeyType = Record.Height > 0.0f ? EBFSelectionKeyType::LineSegmentTop : EBFSelectionKeyType::LineSegment;
			Key.MainObject = LineOf(First);
			Key.SubObject1 = First;
			Key.SubObject2 = Entries[Index + 1].Node.Get();
			Key.SubObjIndex1 = Entries[Index].Index;
			Key.SubObjIndex2 = Entries[Index + 1].Index;
		}
	}
}

std::vector<FBFSelectionKey> BFSelectionKeys::FilterValidKeys(const std::vector<FBFWeakSelectionKey>& Keys)
{
	// As FBFWeakSelectionKey::IsValid, with each object asked once as far as a small table by
	// address remembers it (a forgotten one is asked again): every key names its main object,
	// neighbouring segments share a node.
	constexpr std::size_t TableBits = 6;
	std::array<std::pair<const UObject*, bool>, std::size_t(1) << TableBits> Known{};
	auto IsUsable = [&Known](const UObject* Object) {
		if (Object == nullptr)
		{
			return false;
		}
		const std::uint64_t Mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Object)) * 0x9E3779B97F4A7C15ull;
		std::pair<const UObject*, bool>& Slot = Known[static_cast<std::size_t>(Mixed >> (64 - TableBits))];
		if (Slot.first != Object)
		{
			Slot = {Object, BFDataUtils::IsValidAndNotDeleted(Object)};
		}
		return Slot.second;
	};
	std::vector<FBFSelectionKey> Valid;
	Valid.reserve(Keys.size());
	for (const FBFWeakSelectionKey& Weak : Keys)
	{
		if (Weak.bIsKeySet && std::all_of(Weak.WeakObjectPtrs.begin(), Weak.WeakObjectPtrs.end(),
								  [&IsUsable](const TWeakObjectPtr<UBFBaseDataObject>& Object) { return IsUsable(Object.Get()); }))
		{
			Valid.push_back(Weak.Key);
		}
	}
	return Valid;
}

std::vector<const UBFNodeData*> BFSelectionKeys::CollectResultNodes(const FBFSpatialCacheResultSet& Results)
{
	std::vector<const UBFNodeData*> Nodes;
	for (const FBFSpatialCacheResult& Record : Results.Records)
	{
		for (const FBFSpatialCacheEntry& Entry : Record.Entries)
		{
			const UBFNodeData* Node = Entry.Node.Get();
			if (Nodes.empty() || Nodes.back() != Node)
			{
				Nodes.push_back(Node);
			}
		}
	}
	if (Nodes.size() > 1 && Nodes.back() == Nodes.front())
	{
		Nodes.pop_back();
	}
	return Nodes;
}

std::vector<FBFSelectionKey> BFSelectionKeys::GetLinkedKeys(const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState)
{
	switch (Key.KeyType)
	{
	case EBFSelectionKeyType::Point:
		return FBFSelectionKey::FindCoincidentNodeKeys(Key, FocusChain, VisibilityState);
	case EBFSelectionKeyType::LineSegmentTop:
	case EBFSelectionKeyType::WallFace:
	case EBFSelectionKeyType::LineSegment:
		return FBFSelectionKey::FindLinkedSegmentKeys(Key, FocusChain, VisibilityState);
	default:
		return {};
	}
}

EBFPolylineAttributes FBFSelectionKey::GetLineAttributes() const
{
	EBFPolylineAttributes Attributes = EBFPolylineAttributes::Unset;
	for (const UBFBaseDataObject* Object : {MainObject.Get(), SubObject1.Get(), SubObject2.Get()})
	{
		if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object))
		{
			Attributes |= Polyline->GetAttributes();
		}
	}
	return Attributes;
}
