/*
 * Stores vertices, their owners and edges in parallel containers that the adding methods keep in
 * step. RegisterVertex builds on AddVertex and adds ownership, while crossing vertices take a
 * separate path with ids derived from the edges that cross. Reset clears everything and also
 * finishes both moves.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <algorithm>
#include <array>
#include <utility>

FBFPlanarGraph::FBFPlanarGraph(FBFPlanarGraph&& Other) noexcept
	: VertexIds(std::move(Other.VertexIds))
	, VertexPoints(std::move(Other.VertexPoints))
	, IntersectionVertexIds(std::move(Other.IntersectionVertexIds))
	, Bounds(std::exchange(Other.Bounds, FBox2D()))
	, VertexOwners(std::move(Other.VertexOwners))
	, OwnerVertexCounts(std::move(Other.OwnerVertexCounts))
	, Edges(std::move(Other.Edges))
	, IncidentEdges(std::move(Other.IncidentEdges))
	, EdgeHashes(std::move(Other.EdgeHashes))
{
	// Empties the source whatever state the container moves left it in.
	Other.Reset();
}

FBFPlanarGraph& FBFPlanarGraph::operator=(FBFPlanarGraph&& Other) noexcept
{
	// Without this test a self-move would end in Reset and wipe the graph.
	if (this != &Other)
	{
		VertexIds = std::move(Other.VertexIds);
		VertexPoints = std::move(Other.VertexPoints);
		IntersectionVertexIds = std::move(Other.IntersectionVertexIds);
		Bounds = std::exchange(Other.Bounds, FBox2D());
		VertexOwners = std::move(Other.VertexOwners);
		OwnerVertexCounts = std::move(Other.OwnerVertexCounts);
		Edges = std::move(Other.Edges);
		IncidentEdges = std::move(Other.IncidentEdges);
		EdgeHashes = std::move(Other.EdgeHashes);
		Other.Reset();
	}
	return *this;
}

const FGuid& FBFPlanarGraph::AddVertex(const FGuid& VertexId, const FVector2D& Point)
{
	Bounds += Point;
	VertexPoints.Add(VertexId, Point);
	VertexIds.Add(VertexId);
	// Returns the caller's own reference, not one into the containers, so it lives as long as the
	// argument does.
	return VertexId;
}

void FBFPlanarGraph::AddUndirectedEdge(const FBFGuidPairKey& Edge)
{
	Edges.Add(Edge);
	IncidentEdges.FindOrAdd(Edge.First).Add(Edge);
	IncidentEdges.FindOrAdd(Edge.Second).Add(Edge);
	// Adding {A, B} and then {B, A} gives two entries in Edges and at each end, but one hash: GUID
	// hashes 5 and 3 give 23 × 5 + 3 = 118 either way. Different edges can share a hash, so a
	// match alone does not prove that an edge exists.
	EdgeHashes.Add(BFHash::GetUnorderedGuidPairHash(Edge));
}

const FGuid& FBFPlanarGraph::RegisterVertex(const FGuid& VertexId, const FVector2D& Point, const FGuid& OwnerId)
{
	// Returning early also keeps a repeated registration from raising the owner's count again.
	if (VertexIds.Contains(VertexId))
	{
		return VertexId;
	}
	AddVertex(VertexId, Point);
	VertexOwners.Add(VertexId, OwnerId);
	if (OwnerId.IsValid())
	{
		++OwnerVertexCounts.FindOrAdd(OwnerId);
	}
	return VertexId;
}

FGuid FBFPlanarGraph::MakeCrossingVertexId(const FBFGuidPairKey& EdgeA, const FBFGuidPairKey& EdgeB)
{
	std::array<FGuid, 4> Ends{EdgeA.First, EdgeA.Second, EdgeB.First, EdgeB.Second};
	// Sorting makes the id independent of which edge comes first and of each edge's direction: A-B
	// with C-D gives the same id as D-C with B-A.
	std::sort(Ends.begin(), Ends.end(), [](const FGuid& X, const FGuid& Y) {
		const uint32 HashX = GetTypeHash(X);
		const uint32 HashY = GetTypeHash(Y);
		return HashX < HashY || (HashX == HashY && X < Y);
	});
	return FBFGuidUtils::Combine(FBFGuidUtils::Combine(FBFGuidUtils::Combine(Ends[0], Ends[1]), Ends[2]), Ends[3]);
}

FGuid FBFPlanarGraph::AddCrossingVertex(const FBFGuidPairKey& EdgeA, const FBFGuidPairKey& EdgeB, const FVector2D& Point)
{
	const FGuid Id = MakeCrossingVertexId(EdgeA, EdgeB);
	// Bounds and owners are left alone, and HasVertex stays false for this id although GetPoint
	// finds it.
	VertexPoints.Add(Id, Point);
	IntersectionVertexIds.Add(Id);
	return Id;
}

FGuid FBFPlanarGraph::GetVertexOwner(const FGuid& VertexId) const
{
	// A zero result means either an unknown vertex or one registered with a zero owner.
	return VertexOwners.FindRef(VertexId);
}

int32 FBFPlanarGraph::GetOwnerVertexCount(const FGuid& OwnerId) const
{
	return OwnerVertexCounts.FindRef(OwnerId);
}

FVector2D FBFPlanarGraph::GetPoint(const FGuid& VertexId) const
{
	const FVector2D* Point = VertexPoints.Find(VertexId);
	// The origin can also be a real position; FindPoint tells the two apart by returning null.
	return Point == nullptr ? FVector2D() : *Point;
}

void FBFPlanarGraph::Reset()
{
	VertexIds.Empty();
	VertexPoints.Empty();
	IntersectionVertexIds.Empty();
	Bounds = FBox2D();
	VertexOwners.Empty();
	OwnerVertexCounts.Empty();
	Edges.Empty();
	IncidentEdges.Empty();
	EdgeHashes.Empty();
}
