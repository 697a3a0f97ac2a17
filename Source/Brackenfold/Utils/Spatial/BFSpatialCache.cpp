#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

namespace
{
	FVector2f ToWorldPlan(const FTransform& Transform, const UBFNodeData* Node)
	{
		const FVector2D Coords = Node->GetNodeCoords();
		const FVector World = Transform.TransformPosition(FVector(Coords.X, Coords.Y, 0.0));
		return FVector2f(static_cast<float>(World.X), static_cast<float>(World.Y));
	}

	FBFSpatialCacheElement MakeElement(const FBFSpatialCacheResult& Record, int32 StartEntry, int32 EndEntry)
	{
		const UBFBaseDataObject* Owner = Record.Owner.Get();
		const UBFNodeData* StartNode = Record.Entries[StartEntry].Node.Get();
		const UBFNodeData* EndNode = Record.Entries[EndEntry].Node.Get();
		FBFSpatialCacheElement Element;
		Element.ObjectId = Owner != nullptr ? Owner->GetObjectId() : Record.OwnerId;
		Element.ObjectClass = Owner != nullptr ? Owner->GetClass() : nullptr;
		Element.StartNodeId = StartNode->GetObjectId();
		Element.EndNodeId = EndNode->GetObjectId();
		Element.Attributes = Record.Attributes;
		Element.Transform = Record.Transform;
		Element.PlacementIndex = Record.PlacementIndex;
		Element.OwnerIndex = Record.PlacementIndex;
		Element.StartIndex = Record.Entries[StartEntry].Index;
		Element.EndIndex = Record.Entries[EndEntry].Index;
		Element.Start = ToWorldPlan(Record.Transform, StartNode);
		Element.End = ToWorldPlan(Record.Transform, EndNode);
		return Element;
	}

	// The nearest level at or above the node.
	const UBFLevelData* FindLevel(const FBFSpatialGraph& Graph, int32 NodeIndex)
	{
		for (int32 Index = NodeIndex; Index >= 0 && Index < static_cast<int32>(Graph.Nodes.size()); Index = Graph.Nodes[Index].Parent)
		{
			if (const UBFLevelData* Level = Cast<UBFLevelData>(Graph.Nodes[Index].Object.Get()))
			{
				return Level;
			}
		}
		return nullptr;
	}

	void RaiseTopOfLevel(const FBFSpatialGraph& Graph, FBFSpatialCacheElement& Element)
	{
		if ((Element.Attributes & static_cast<uint64>(EBFPolylineAttributes::TopOfLevel)) == 0)
		{
			return;
		}
		if (const UBFLevelData* Level = FindLevel(Graph, Element.PlacementIndex))
		{
			FVector Translation = Element.Transform.GetTranslation();
			Translation.Z = static_cast<float>(Translation.Z) + Level->GetLevelHeight();
			Element.Transform.SetTranslation(Translation);
		}
	}
} // namespace

FBFSpatialCache::FBFSpatialCache(IBFHasSpatialData* InSpatialData)
	: SpatialData(CastDetail::ToObject(InSpatialData))
{
}

IBFHasSpatialData* FBFSpatialCache::GetSpatialData() const { return Cast<IBFHasSpatialData>(SpatialData.Get()); }

void FBFSpatialCache::Rebuild()
{
	auto NewGraph = std::make_shared<FBFSpatialGraph>(BFSpatialGraph::Build(GetSpatialData()));
	Elements = BuildElementTree(GatherElements(*NewGraph, false));
	TopOfLevelElements = BuildElementTree(GatherElements(*NewGraph, true));
	Graph = std::move(NewGraph);
}

std::vector<FBFSpatialCacheElement> FBFSpatialCache::GatherElements(const FBFSpatialGraph& Graph, bool bRaiseTopOfLevel)
{
	BFSpatialGraph::FGatherOptions Options;
	Options.ExcludeMask = static_cast<uint64>(EBFPolylineAttributes::IgnoredBySpatialQuery);
	std::vector<FBFSpatialCacheResult> Records;
	BFSpatialGraph::GatherSpatialResults(Graph, Options, Records);
	std::vector<FBFSpatialCacheElement> Result;
	for (const FBFSpatialCacheResult& Record : Records)
	{
		const int32 Count = static_cast<int32>(Record.Entries.size());
		auto IsLive = [&Record](int32 Entry) { return Record.Entries[Entry].Node.Get() != nullptr; };
		if (Count == 1 && IsLive(0))
		{
			Result.push_back(MakeElement(Record, 0, 0));
		}
		for (int32 Entry = 0; Entry + 1 < Count; ++Entry)
		{
			if (IsLive(Entry) && IsLive(Entry + 1))
			{
				Result.push_back(MakeElement(Record, Entry, Entry + 1));
			}
		}
	}
	if (bRaiseTopOfLevel)
	{
		for (FBFSpatialCacheElement& Element : Result)
		{
			RaiseTopOfLevel(Graph, Element);
		}
	}
	return Result;
}

std::shared_ptr<FBFSpatialCacheElementTree> FBFSpatialCache::BuildElementTree(const std::vector<FBFSpatialCacheElement>& InElements)
{
	// The zero box when there are no elements.
	FBox Bounds;
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		const double Z = Element.GetElevation();
		Bounds += FVector(Element.Start.X, Element.Start.Y, Z);
		Bounds += FVector(Element.End.X, Element.End.Y, Z);
	}
	auto Tree = std::make_shared<FBFSpatialCacheElementTree>(Bounds.GetCenter(), Bounds.GetExtent().GetMax());
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		Tree->AddElement(Element);
	}
	return Tree;
}
