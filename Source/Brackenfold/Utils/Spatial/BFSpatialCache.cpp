/*
 * Flattens a spatial graph into a list of plan segments in root space and files them in octrees
 * for spatial queries. Rebuild makes the graph, then gathers from it twice, once with each element
 * at its own elevation and once with top-of-level elements raised, and builds a tree from each
 * list. Gathering takes the graph's matching records first, then the single-node polylines, and
 * raises last. WalkOrder files only boxes and indices in a second tree that must take the same
 * shape as the element tree, so both share their bounds, limits and insertion order.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

namespace
{
	constexpr uint64 TopOfLevel = static_cast<uint64>(EBFPolylineAttributes::TopOfLevel);
	constexpr uint64 IgnoredBySpatialQuery = static_cast<uint64>(EBFPolylineAttributes::IgnoredBySpatialQuery);

	// Places the node's own plan coordinates at height zero, transforms them and drops the
	// resulting Z. The height therefore survives only in the element's Transform, not in its Start
	// and End.
	FVector2f ToWorldPlan(const FTransform& Transform, const UBFNodeData* Node)
	{
		const FVector2D Coords = Node->GetNodeCoords();
		const FVector World = Transform.TransformPosition(FVector(Coords.X, Coords.Y, 0.0));
		return FVector2f(static_cast<float>(World.X), static_cast<float>(World.Y));
	}

	// Owner and both nodes are used unchecked, so callers test them for null first. The one
	// placement index fills both PlacementIndex and OwnerIndex.
	FBFSpatialCacheElement MakeElement(const UBFBaseDataObject* Owner, const FBFSpatialCacheEntry& Start, const FBFSpatialCacheEntry& End,
		int32 PlacementIndex, const FTransform& Transform, uint64 Attributes)
	{
		const UBFNodeData* StartNode = Start.Node.Get();
		const UBFNodeData* EndNode = End.Node.Get();
		FBFSpatialCacheElement Element;
		Element.ObjectId = Owner->GetObjectId();
		Element.ObjectClass = Owner->GetClass();
		Element.StartNodeId = StartNode->GetObjectId();
		Element.EndNodeId = EndNode->GetObjectId();
		Element.Attributes = Attributes;
		Element.Transform = Transform;
		Element.PlacementIndex = PlacementIndex;
		Element.OwnerIndex = PlacementIndex;
		Element.StartIndex = Start.Index;
		Element.EndIndex = End.Index;
		Element.Start = ToWorldPlan(Transform, StartNode);
		Element.End = ToWorldPlan(Transform, EndNode);
		return Element;
	}

	// One element per consecutive node pair of the record; fewer than two nodes give none, and a
	// pair with a node that is gone is left out.
	void AppendRecordElements(const FBFSpatialCacheResult& Record, std::vector<FBFSpatialCacheElement>& OutElements)
	{
		const UBFBaseDataObject* Owner = Record.Owner.Get();
		if (Owner == nullptr)
		{
			return;
		}
		// Adding one to Entry, rather than subtracting one from the unsigned size, keeps an empty
		// record from wrapping round. Four nodes give the pairs 0-1, 1-2 and 2-3; if node 1 is
		// gone only 2-3 remains, and nothing bridges 0 to 2.
		for (size_t Entry = 0; Entry + 1 < Record.Entries.size(); ++Entry)
		{
			const FBFSpatialCacheEntry& Start = Record.Entries[Entry];
			const FBFSpatialCacheEntry& End = Record.Entries[Entry + 1];
			if (Start.Node.Get() != nullptr && End.Node.Get() != nullptr)
			{
				OutElements.push_back(MakeElement(Owner, Start, End, Record.PlacementIndex, Record.Transform, Record.Attributes));
			}
		}
	}

	// A single-node polyline has no segment: under a building root, those filed in its levels' key
	// plans become point elements placed by their level's node (-1 and the identity when the level
	// is not a node of the graph).
	void AppendSingleNodePoints(const FBFSpatialGraph& Graph, std::vector<FBFSpatialCacheElement>& OutElements)
	{
		// The building is looked for only at node 0, and the empty test must come before that
		// index is read.
		UBFBuildingData* Building = Graph.IsEmpty() ? nullptr : Cast<UBFBuildingData>(Graph.Nodes[0].Object.Get());
		if (Building == nullptr)
		{
			return;
		}
		// Must come before the levels are read, and means that gathering can change the building.
		Building->EnsureUnstashed();
		for (const UBFLevelData* Level : Building->GetLevels())
		{
			const UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
			if (KeyPlan == nullptr)
			{
				continue;
			}
			const int32 LevelNode = Graph.FindNode(Level);
			const FTransform Transform = Graph.GetWorldTransform(LevelNode);
			for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetByClass(UBFPolyLineData::StaticClass()))
			{
				const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
				const uint64 Attributes = Polyline != nullptr ? static_cast<uint64>(Polyline->GetAttributes()) : 0;
				// The order matters: the null test guards the calls on the polyline, and the count
				// test guards the read of node 0.
				if (Polyline == nullptr || Polyline->NumNodes() != 1 || Polyline->GetNodes()[0] == nullptr || (Attributes & IgnoredBySpatialQuery) != 0)
				{
					continue;
				}
				// The same entry serves as both ends, so Start equals End and both node ids match:
				// a zero-length element.
				const FBFSpatialCacheEntry Node{Polyline->GetNodes()[0].Get(), 0};
				OutElements.push_back(MakeElement(Polyline, Node, Node, LevelNode, Transform, Attributes));
			}
		}
	}

	// The nearest level at or above the node.
	const UBFLevelData* FindLevel(const FBFSpatialGraph& Graph, int32 NodeIndex)
	{
		// The search starts at the node itself and climbs by parent until the graph does not hold
		// the index. A placement of -1 thus finds no level, and such an element is never raised.
		for (int32 Index = NodeIndex; Graph.IsValidIndex(Index); Index = Graph.Nodes[Index].Parent)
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
		if ((Element.Attributes & TopOfLevel) == 0)
		{
			return;
		}
		if (const UBFLevelData* Level = FindLevel(Graph, Element.PlacementIndex))
		{
			FVector Translation = Element.Transform.GetTranslation();
			// Z is rounded to float before the height is added, so finer digits are dropped. A Z
			// of 3.0 under a level 2.5 high becomes 5.5; Start and End stay as they are.
			Translation.Z = static_cast<float>(Translation.Z) + Level->GetLevelHeight();
			Element.Transform.SetTranslation(Translation);
		}
	}

	// The box of the elements' end points at their elevations; the zero box when there are none.
	FBox ElementBounds(const std::vector<FBFSpatialCacheElement>& InElements)
	{
		FBox Bounds;
		for (const FBFSpatialCacheElement& Element : InElements)
		{
			// Both ends share one elevation, so each element lies flat in the box.
			const double Z = Element.GetElevation();
			Bounds += FVector(Element.Start.X, Element.Start.Y, Z);
			Bounds += FVector(Element.End.X, Element.End.Y, Z);
		}
		return Bounds;
	}

	// An element's box and its index in the gathered list: all a tree needs to file it.
	struct FIndexedBox
	{
		FBoxCenterAndExtent Box;
		int32 Index = 0;
	};

	// The element tree's own rules, over boxes.
	struct FIndexedBoxSemantics
	{
		// Read from the element tree's rules rather than repeated as numbers: if the limits
		// differed, the two trees would split differently and WalkOrder would no longer match the
		// element tree.
		static constexpr int32 MaxElementsPerLeaf = FBFSpatialCacheElementSemantics::MaxElementsPerLeaf;
		static constexpr int32 MaxNodeDepth = FBFSpatialCacheElementSemantics::MaxNodeDepth;
		static constexpr int32 LoosenessDenominator = FBFSpatialCacheElementSemantics::LoosenessDenominator;

		static const FBoxCenterAndExtent& GetBoundingBox(const FIndexedBox& Element) { return Element.Box; }
	};
} // namespace

// Held as a weak pointer to the object behind the interface, so the cache does not keep the
// spatial data alive.
FBFSpatialCache::FBFSpatialCache(IBFHasSpatialData* InSpatialData)
	: SpatialData(CastDetail::ToObject(InSpatialData))
{
}

// Null once the object is gone, so callers must test the result.
IBFHasSpatialData* FBFSpatialCache::GetSpatialData() const { return Cast<IBFHasSpatialData>(SpatialData.Get()); }

void FBFSpatialCache::Rebuild()
{
	auto NewGraph = std::make_shared<FBFSpatialGraph>(BFSpatialGraph::Build(GetSpatialData(), -1, /*bFollowReferences=*/true));
	// Both gathers read NewGraph, so they must run before it is moved into Graph, which leaves the
	// local pointer empty.
	Elements = BuildElementTree(GatherElements(*NewGraph, false));
	TopOfLevelElements = BuildElementTree(GatherElements(*NewGraph, true));
	Graph = std::move(NewGraph);
}

std::vector<FBFSpatialCacheElement> FBFSpatialCache::GatherElements(const FBFSpatialGraph& Graph, bool bRaiseTopOfLevel)
{
	BFSpatialGraph::FQuerySettings Settings;
	Settings.ExcludeMask = IgnoredBySpatialQuery;
	// MakeElement applies each record's transform to node coordinates and expects root-space
	// results, so the records must carry world transforms.
	Settings.bWorldTransforms = true;
	std::vector<FBFSpatialCacheElement> Result;
	BFSpatialGraph::CollectMatches(Graph, Settings, [&Result](int32, std::vector<FBFSpatialCacheResult>& Kept) {
		for (const FBFSpatialCacheResult& Record : Kept)
		{
			AppendRecordElements(Record, Result);
		}
		return true;
	});
	// Comes before the raising loop so that point elements with the top-of-level attribute are
	// raised too.
	AppendSingleNodePoints(Graph, Result);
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
	const FBox Bounds = ElementBounds(InElements);
	// The largest half-extent serves all three axes: half-extents of 10, 4 and 1 give a cube of
	// half-size 10.
	auto Tree = std::make_shared<FBFSpatialCacheElementTree>(Bounds.GetCenter(), Bounds.GetExtent().GetMax());
	// Elements go in by list order. WalkOrder repeats that order, so a change here must be made
	// there too.
	for (const FBFSpatialCacheElement& Element : InElements)
	{
		Tree->AddElement(Element);
	}
	return Tree;
}

std::vector<int32> FBFSpatialCache::WalkOrder(const std::vector<FBFSpatialCacheElement>& InElements)
{
	const FBox Bounds = ElementBounds(InElements);
	TOctree2<FIndexedBox, FIndexedBoxSemantics> Tree(Bounds.GetCenter(), Bounds.GetExtent().GetMax());
	for (std::size_t Index = 0; Index < InElements.size(); ++Index)
	{
		// Index is the position in the input list, so a result of 2, 0, 1 means that the walk
		// meets InElements[2] first.
		Tree.AddElement(FIndexedBox{InElements[Index].GetBox(), static_cast<int32>(Index)});
	}
	std::vector<int32> Order;
	Order.reserve(InElements.size());
	Tree.FindAllElements([&Order](const FIndexedBox& Element) { Order.push_back(Element.Index); });
	return Order;
}
