// FBFPlanarGraph: the vertices and edges of a plan or of one boolean computation, as they were added.
//
// Vertices are GUIDs with a position; two vertices are one only when their GUIDs are equal (nearness
// is decided by the code that fills the graph). Edges are ordered GUID pairs, so {A, B} and {B, A}
// are two entries of `Edges`, while `EdgeHashes` holds their one undirected hash. Every container
// iterates in insertion order. Single-threaded.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

struct FBFPlanarGraph
{
	TSet<FGuid> VertexIds;
	TMap<FGuid, FVector2D> VertexPoints;
	// Vertices made where two edges cross, in creation order.
	TSet<FGuid> IntersectionVertexIds;
	// Box of all added points; invalid until the first.
	FBox2D Bounds;
	TMap<FGuid, FGuid> VertexOwners;
	TMap<FGuid, int32> OwnerVertexCounts;

	TSet<FBFGuidPairKey> Edges;
	TMap<FGuid, TSet<FBFGuidPairKey>> IncidentEdges;
	TSet<uint32> EdgeHashes;

	FBFPlanarGraph() = default;
	FBFPlanarGraph(const FBFPlanarGraph&) = default;
	FBFPlanarGraph& operator=(const FBFPlanarGraph&) = default;
	// Takes the storage of every container and leaves the source empty, bounds included.
	FBFPlanarGraph(FBFPlanarGraph&& Other) noexcept;
	FBFPlanarGraph& operator=(FBFPlanarGraph&& Other) noexcept;

	// Records the point of a new vertex and grows the bounds; callers add an id only once.
	const FGuid& AddVertex(const FGuid& VertexId, const FVector2D& Point);
	// Adds the ordered edge, its incidence at both ends and its undirected hash.
	void AddUndirectedEdge(const FBFGuidPairKey& Edge);

	// A plan node: the first registration of an id keeps its point and owner, later ones change
	// nothing. A zero owner id (the owner is gone) is recorded but not counted.
	const FGuid& RegisterVertex(const FGuid& VertexId, const FVector2D& Point, const FGuid& OwnerId);
	// The id of the vertex where two edges cross: their four end ids sorted by GUID hash (equal
	// hashes in GUID order) and folded from the first with FBFGuidUtils::Combine.
	[[nodiscard]] static FGuid MakeCrossingVertexId(const FBFGuidPairKey& EdgeA, const FBFGuidPairKey& EdgeB);
	// Records the crossing vertex of two edges at the point (replacing an earlier point) among the
	// intersection vertices, not among VertexIds, and returns its id.
	FGuid AddCrossingVertex(const FBFGuidPairKey& EdgeA, const FBFGuidPairKey& EdgeB, const FVector2D& Point);

	// The owner of a vertex, or the zero GUID.
	[[nodiscard]] FGuid GetVertexOwner(const FGuid& VertexId) const;
	// How many vertices an owner has, or 0.
	[[nodiscard]] int32 GetOwnerVertexCount(const FGuid& OwnerId) const;

	[[nodiscard]] bool HasVertex(const FGuid& VertexId) const { return VertexIds.Contains(VertexId); }
	// The point of a vertex; the origin for an unknown id.
	[[nodiscard]] FVector2D GetPoint(const FGuid& VertexId) const;
	[[nodiscard]] const FVector2D* FindPoint(const FGuid& VertexId) const { return VertexPoints.Find(VertexId); }

	void Reset();
};
