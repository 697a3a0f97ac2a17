// What the spatial cache, selection and hit tests see of a polyline: its segments.
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <unordered_set>

// Appends one record per segment, with the two end nodes and their indices in walking order. Four
// nodes give 0-1, 1-2 and 2-3, and a closed polyline adds 3-0. Records already in OutGeometry
// stay, and the answer is true even when nothing was added.
bool UBFPolyLineData::GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const
{
	const uint64 Attributes = static_cast<uint64>(GetAttributes());
	const int32 Count = NumNodes();
	auto AddSegment = [&](int32 From, int32 To) {
		FBFSpatialCacheResult& Record = OutGeometry.emplace_back();
		Record.Owner = const_cast<UBFPolyLineData*>(this);
		Record.OwnerId = GetObjectId();
		Record.Attributes = Attributes;
		Record.Entries.push_back(FBFSpatialCacheEntry{Nodes[From].Get(), From});
		Record.Entries.push_back(FBFSpatialCacheEntry{Nodes[To].Get(), To});
	};
	for (int32 Index = 0; Index + 1 < Count; ++Index)
	{
		AddSegment(Index, Index + 1);
	}
	// A closed polyline of one node gets the zero-length segment 0-0, so its node still appears in
	// the geometry; an open one adds no record.
	if (bIsClosed && Count >= 1)
	{
		AddSegment(Count - 1, 0);
	}
	return true;
}

// Neighbouring segments share a node, so Seen lets each one through once and the result keeps the
// order of first appearance. LayerMask goes to the graph query as its include mask, whereas
// GatherNodeSequence queries with the default settings.
std::vector<UBFNodeData*> UBFPolyLineData::GatherSegmentNodes(uint64 LayerMask) const
{
	FBFSpatialCacheResultSet Segments;
	BFSpatialGraph::FQuerySettings Options;
	Options.IncludeMask = LayerMask;
	BFSpatialGraph::GatherSpatialResults(BFSpatialGraph::Build(const_cast<UBFPolyLineData*>(this)), Options, Segments.Records);
	std::vector<UBFNodeData*> Gathered;
	std::unordered_set<const UBFNodeData*> Seen;
	for (const FBFSpatialCacheResult& Record : Segments.Records)
	{
		for (const FBFSpatialCacheEntry& Entry : Record.Entries)
		{
			UBFNodeData* Node = Entry.Node.Get();
			if (Node != nullptr && Seen.insert(Node).second)
			{
				Gathered.push_back(Node);
			}
		}
	}
	return Gathered;
}

std::vector<FVector2D> UBFPolyLineData::GatherNodeSequence() const
{
	FBFSpatialCacheResultSet Segments;
	BFSpatialGraph::GatherSpatialResults(BFSpatialGraph::Build(const_cast<UBFPolyLineData*>(this)), BFSpatialGraph::FQuerySettings(), Segments.Records);
	std::vector<FVector2D> Points;
	Segments.CollectNodeCoords(Points);
	return Points;
}

// The points are gathered anew on each call, and an empty list answers false before a polygon view
// is made of it.
bool UBFPolyLineData::ContainsPoint(const FVector2D& Point) const
{
	const std::vector<FVector2D> Points = GatherNodeSequence();
	return !Points.empty() && FBFPolygonView(Points).IsPointInside(Point);
}

bool UBFPolyLineData::IsPointNear(const FVector2D& Point, float Distance) const
{
	const std::vector<FVector2D> Points = GatherNodeSequence();
	return !Points.empty() && FBFPolygonView(Points).IsPointNearEdge(Point, Distance);
}

// The edge test comes first, so a point just outside the outline still hits. The interior test,
// which gathers the points a second time, runs only when the edge test fails.
bool UBFPolyLineData::HitTestPoint(const FVector2D& Point, float Distance) const
{
	return IsPointNear(Point, Distance) || ContainsPoint(Point);
}

// Without a role component there are no keys; with one, the role decides both the keys and the
// answer.
bool UBFPolyLineData::GetRoleSelectionKeys(std::vector<FBFSelectionKey>& OutKeys) const
{
	return RoleComponent != nullptr && RoleComponent->SelectionQuery(this, OutKeys);
}

bool UBFPolyLineData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	(void)FocusChain;
	const int32 Count = NumNodes();
	for (int32 Index = 0; Index + 1 < Count; ++Index)
	{
		OutCandidates.Add(GetSegmentKey(Index, (Index + 1) % Count));
		OutCandidates.Add(GetNodeKey(Index));
	}
	// The closing segment brings the last node with it. For three nodes the loop adds segments 0-1
	// and 1-2 with nodes 0 and 1, and this step adds segment 2-0 with node 2.
	if (bIsClosed && Count >= 1)
	{
		OutCandidates.Add(GetSegmentKey(Count - 1, 0));
		OutCandidates.Add(GetNodeKey(Count - 1));
	}
	return Count > 0;
}
