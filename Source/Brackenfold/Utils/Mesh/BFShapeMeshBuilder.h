// FBFShapeMeshBuilder: collects a shape as quads (four corners, typically strips and prisms
// extruded from segments) and flat polygons, then appends it triangulated to a mesh description
// with one entry per quad and polygon. Made on the stack of one mesh build and used by one thread;
// only the polygons' triangulation runs on workers. Quads and polygons live as long as the
// builder and are never removed; their handles stay valid.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshBuilderVertexRef.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshSection.h"

#include <array>
#include <deque>
#include <vector>

class FBFShapeMeshBuilder;
struct FBFMeshDescription;
struct FBFShapeMeshEntry;
struct FBFShapeMeshQuad;
struct FBFShapeMeshPolygon;

template <typename PieceType> struct TBFShapeMeshHandle
{
	FBFShapeMeshBuilder* Builder = nullptr;
	int32 Index = -1;

	PieceType& operator*() const;
	PieceType* operator->() const { return &**this; }
};

using FBFShapeMeshQuadHandle = TBFShapeMeshHandle<FBFShapeMeshQuad>;
using FBFShapeMeshPolygonHandle = TBFShapeMeshHandle<FBFShapeMeshPolygon>;

// An edge of a quad: from corner Kind to corner Kind + 1 (corner 3 back to 0).
struct FBFMeshBuilderEdge
{
	FBFShapeMeshBuilder* Builder = nullptr;
	int32 StartVertex = 0;
	int32 EndVertex = 0;
	int32 Kind = 0;

	// A new quad on this edge with the corners P and Q placed by the edge's kind.
	FBFShapeMeshQuadHandle AddQuadTo(const FBFMeshBuilderVertexRef& P, const FBFMeshBuilderVertexRef& Q) const;
	// AddQuadTo the edge's ends moved Distance along Offset.
	FBFShapeMeshQuadHandle Extrude(const FVector& Offset, bool bNoWeld, float Distance) const;
	// A quad without area along the edge on new vertices; its edge of the same kind, so that the
	// surface that goes on from here does not share this edge's vertices.
	FBFMeshBuilderEdge MakeQuad() const;
};

struct FBFShapeMeshQuad : FBFShapeMeshSection
{
	std::array<FBFMeshBuilderEdge, 4> Edges;

	// Kinds other than 0, 1 and 3 give edge 2.
	const FBFMeshBuilderEdge& GetEdge(int32 Kind) const { return Edges[(Kind == 0 || Kind == 1 || Kind == 3) ? Kind : 2]; }
	int32 GetCorner(int32 Corner) const { return Edges[Corner].StartVertex; }
};

struct FBFShapeMeshPolygon : FBFShapeMeshSection
{
	std::vector<int32> VertexIds;
	FBFShapeMeshBuilder* Builder = nullptr;
};

class FBFShapeMeshBuilder
{
public:
	// Squared distance within which a weldable position reuses a vertex (single-precision 2e-5).
	static constexpr double WeldDistanceSquared = double(2e-5f);

	FBFShapeMeshBuilder() = default;
	FBFShapeMeshBuilder(const FBFShapeMeshBuilder&) = delete;
	FBFShapeMeshBuilder& operator=(const FBFShapeMeshBuilder&) = delete;

	int32 GetOrAddVertex(const FBFMeshBuilderVertexRef& Ref);
	// Each point a new vertex (x, y, 0), never welded.
	FBFShapeMeshPolygonHandle AddPolygon(const std::vector<FVector2D>& Points);
	FBFShapeMeshQuadHandle AddQuad(const FBFMeshBuilderVertexRef& A, const FBFMeshBuilderVertexRef& B, const FBFMeshBuilderVertexRef& C,
		const FBFMeshBuilderVertexRef& D);
	// The quad (b + offset, a + offset, a, b); the offset corners are never welded.
	FBFShapeMeshQuadHandle AddQuadFromSegment(const FBFMeshBuilderVertexRef& A, const FBFMeshBuilderVertexRef& B, const FVector& Offset);

	// Appends the shape: vertices after the description's, two triangles per quad, the
	// triangulated interior of each polygon, each triangle with a group id of its own after the
	// description's largest; with Entries, an edge entry per quad and a face entry per polygon.
	void BuildSectionsParallel(FBFMeshDescription& Mesh, std::vector<FBFShapeMeshEntry>* Entries = nullptr) const;

	const std::vector<FVector>& GetVertices() const { return Vertices; }
	int32 NumQuads() const { return static_cast<int32>(Quads.size()); }
	int32 NumPolygons() const { return static_cast<int32>(Polygons.size()); }
	FBFShapeMeshQuad& GetQuad(int32 Index) { return Quads[Index]; }
	FBFShapeMeshPolygon& GetPolygon(int32 Index) { return Polygons[Index]; }

private:
	FVector PositionOf(const FBFMeshBuilderVertexRef& Ref) const { return Ref.Id ? Vertices[*Ref.Id] : Ref.Position; }

	// Element addresses stay put as the shape grows; nothing is freed one by one.
	std::deque<FBFShapeMeshQuad> Quads;
	std::deque<FBFShapeMeshPolygon> Polygons;
	std::vector<FVector> Vertices;
};

template <> inline FBFShapeMeshQuad& TBFShapeMeshHandle<FBFShapeMeshQuad>::operator*() const { return Builder->GetQuad(Index); }

template <> inline FBFShapeMeshPolygon& TBFShapeMeshHandle<FBFShapeMeshPolygon>::operator*() const { return Builder->GetPolygon(Index); }
