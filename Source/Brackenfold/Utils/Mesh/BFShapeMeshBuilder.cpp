/*
 * Gathers quads and polygons as vertex ids into one shared vertex array, then appends them as
 * triangles to a mesh description. Corners go through GetOrAddVertex, which returns a given id,
 * welds onto a near vertex or adds a new one. Each quad edge keeps its builder and its place in
 * the quad, so that a surface can be continued from it. BuildSectionsParallel triangulates the
 * polygons first, since their triangle total sizes the buffers, and then writes quads before
 * polygons on the calling thread.
 */
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshBuilder.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshEntry.h"

#include <atomic>
#include <limits>

namespace
{
	using FTriangle = FBFMeshDescription::FTriangle;

	// The polygon's triangles as builder vertex ids: its outline taken in single precision, z dropped.
	std::vector<FTriangle> TriangulatePolygon(const FBFShapeMeshPolygon& Polygon, const std::vector<FVector>& Vertices)
	{
		std::vector<std::array<float, 2>> Outline;
		Outline.reserve(Polygon.VertexIds.size());
		for (const int32 Id : Polygon.VertexIds)
		{
			Outline.push_back({static_cast<float>(Vertices[Id].X), static_cast<float>(Vertices[Id].Y)});
		}
		const std::vector<std::vector<std::array<float, 2>>> Rings{Outline};
		const std::vector<uint32> Corners = mapbox::earcut<uint32>(Rings);
		std::vector<FTriangle> Triangles;
		Triangles.reserve(Corners.size() / 3);
		// Adding 2 to the corner avoids subtracting it from the unsigned size, which would wrap
		// when no triangles came back.
		for (size_t Corner = 0; Corner + 2 < Corners.size(); Corner += 3)
		{
			// With a single ring, the returned corners are positions in the outline and so in
			// VertexIds: corner 2 of a polygon with ids 7, 8, 9, 10 is vertex 9.
			Triangles.push_back(
				{Polygon.VertexIds[Corners[Corner]], Polygon.VertexIds[Corners[Corner + 1]], Polygon.VertexIds[Corners[Corner + 2]]});
		}
		return Triangles;
	}

	FTriangle Shifted(const FTriangle& Triangle, int32 Offset)
	{
		return {Triangle[0] + Offset, Triangle[1] + Offset, Triangle[2] + Offset};
	}

	FTriangle Reversed(const FTriangle& Triangle) { return {Triangle[2], Triangle[1], Triangle[0]}; }

	// Writes the triangle into the three index buffers with the next group id.
	void WriteTriangle(FBFMeshDescription& Mesh, int32& Slot, int32& Group, const FTriangle& Triangle)
	{
		// Swapping the first and last corner flips the winding: (0, 1, 2) becomes (2, 1, 0).
		const FTriangle Written = Mesh.bReverseWinding ? Reversed(Triangle) : Triangle;
		for (std::vector<FTriangle>& Buffer : Mesh.TriangleIndices)
		{
			// One element of each kind is grown per vertex, so the same indices serve all three
			// buffers, provided the element buffers were as long as the positions before.
			Buffer[Slot] = Written;
		}
		Mesh.TriangleGroups[Slot] = Group++;
		++Slot;
	}
} // namespace

int32 FBFShapeMeshBuilder::GetOrAddVertex(const FBFMeshBuilderVertexRef& Ref)
{
	// A given id is returned unchecked, so it must already belong to this builder.
	if (Ref.Id)
	{
		return *Ref.Id;
	}
	if (!Ref.bNoWeld && !Vertices.empty())
	{
		int32 Nearest = 0;
		float NearestDistance = std::numeric_limits<float>::max();
		for (int32 Index = 0; Index < static_cast<int32>(Vertices.size()); ++Index)
		{
			const FVector Offset = Vertices[Index] - Ref.Position;
			const float Distance = static_cast<float>(Offset.X) * static_cast<float>(Offset.X)
				+ static_cast<float>(Offset.Y) * static_cast<float>(Offset.Y) + static_cast<float>(Offset.Z) * static_cast<float>(Offset.Z);
			// The search runs in single precision, and the strict comparison keeps the lowest
			// index on a tie. If no distance is below the maximum, Nearest stays 0 and the check
			// after the loop decides.
			if (Distance < NearestDistance)
			{
				NearestDistance = Distance;
				Nearest = Index;
			}
		}
		// The weld itself is decided in double precision on a squared distance: 0.004 apart gives
		// 1.6e-5 and welds, 0.005 gives 2.5e-5 and adds a vertex.
		if (FVector::DistSquared(Vertices[Nearest], Ref.Position) <= WeldDistanceSquared)
		{
			return Nearest;
		}
	}
	if (Vertices.capacity() < 32)
	{
		Vertices.reserve(32);
	}
	Vertices.push_back(Ref.Position);
	return static_cast<int32>(Vertices.size()) - 1;
}

FBFShapeMeshPolygonHandle FBFShapeMeshBuilder::AddPolygon(const std::vector<FVector2D>& Points)
{
	FBFShapeMeshPolygon& Polygon = Polygons.emplace_back();
	Polygon.Builder = this;
	Polygon.VertexIds.reserve(Points.size());
	for (const FVector2D& Point : Points)
	{
		// Without welding, the ids are new and consecutive even where points coincide: with 5
		// vertices present, a triangle gets 5, 6 and 7.
		Polygon.VertexIds.push_back(GetOrAddVertex(FBFMeshBuilderVertexRef::At(FVector(Point.X, Point.Y, 0.0), /*bInNoWeld=*/true)));
	}
	return FBFShapeMeshPolygonHandle{this, static_cast<int32>(Polygons.size()) - 1};
}

FBFShapeMeshQuadHandle FBFShapeMeshBuilder::AddQuad(
	const FBFMeshBuilderVertexRef& A, const FBFMeshBuilderVertexRef& B, const FBFMeshBuilderVertexRef& C, const FBFMeshBuilderVertexRef& D)
{
	const std::array<const FBFMeshBuilderVertexRef*, 4> Refs{&A, &B, &C, &D};
	size_t NewPositions = 0;
	for (const FBFMeshBuilderVertexRef* Ref : Refs)
	{
		NewPositions += Ref->Id ? 0 : 1;
	}
	Vertices.reserve(std::max<size_t>(Vertices.size() + NewPositions, 32));
	std::array<int32, 4> Corners{};
	for (size_t Corner = 0; Corner < Refs.size(); ++Corner)
	{
		// Corners are resolved from A to D, so a later weldable corner can join an earlier one of
		// the same quad.
		Corners[Corner] = GetOrAddVertex(*Refs[Corner]);
	}
	FBFShapeMeshQuad& Quad = Quads.emplace_back();
	for (int32 Kind = 0; Kind < 4; ++Kind)
	{
		// The modulo closes the loop: edge 3 runs from corner 3 back to corner 0.
		Quad.Edges[Kind] = FBFMeshBuilderEdge{this, Corners[Kind], Corners[(Kind + 1) % 4], Kind};
	}
	return FBFShapeMeshQuadHandle{this, static_cast<int32>(Quads.size()) - 1};
}

FBFShapeMeshQuadHandle FBFShapeMeshBuilder::AddQuadFromSegment(
	const FBFMeshBuilderVertexRef& A, const FBFMeshBuilderVertexRef& B, const FVector& Offset)
{
	const FBFMeshBuilderVertexRef OffsetB = FBFMeshBuilderVertexRef::At(PositionOf(B) + Offset, /*bInNoWeld=*/true);
	const FBFMeshBuilderVertexRef OffsetA = FBFMeshBuilderVertexRef::At(PositionOf(A) + Offset, /*bInNoWeld=*/true);
	// The segment becomes edge 2, from A to B, and its moved copy becomes edge 0, from the moved B
	// to the moved A.
	return AddQuad(OffsetB, OffsetA, A, B);
}

FBFShapeMeshQuadHandle FBFMeshBuilderEdge::AddQuadTo(const FBFMeshBuilderVertexRef& P, const FBFMeshBuilderVertexRef& Q) const
{
	const FBFMeshBuilderVertexRef I0 = FBFMeshBuilderVertexRef::ById(StartVertex);
	const FBFMeshBuilderVertexRef I1 = FBFMeshBuilderVertexRef::ById(EndVertex);
	// For kinds 0 to 3 this edge becomes the opposite edge of the new quad, run from end to start,
	// so both quads wind the same way. P and Q form the new edge of the same kind. With kind 0, P
	// is joined to the start and Q to the end; with kinds 1 to 3, P is joined to the end and Q to
	// the start.
	switch (Kind)
	{
	case 0:
		return Builder->AddQuad(P, Q, I1, I0);
	case 1:
		return Builder->AddQuad(I0, Q, P, I1);
	case 2:
		return Builder->AddQuad(I1, I0, Q, P);
	case 3:
		return Builder->AddQuad(P, I1, I0, Q);
	default:
		return Builder->AddQuad(P, Q, I0, I1);
	}
}

FBFShapeMeshQuadHandle FBFMeshBuilderEdge::Extrude(const FVector& Offset, bool bNoWeld, float Distance) const
{
	const std::vector<FVector>& Vertices = Builder->GetVertices();
	const FVector Step = Offset * double(Distance);
	// Both moved positions are computed before the call, which may reallocate the array that
	// Vertices refers to.
	return AddQuadTo(FBFMeshBuilderVertexRef::At(Vertices[StartVertex] + Step, bNoWeld),
		FBFMeshBuilderVertexRef::At(Vertices[EndVertex] + Step, bNoWeld));
}

FBFMeshBuilderEdge FBFMeshBuilderEdge::MakeQuad() const
{
	const FVector Start = Builder->GetVertices()[StartVertex];
	const FVector End = Builder->GetVertices()[EndVertex];
	// With kind 2, AddQuadTo joins P to the end, so the positions are swapped to keep each copy
	// beside its original. Welding must be off, or the copies would fall back onto the vertices
	// they are meant to replace.
	const FBFMeshBuilderVertexRef P = FBFMeshBuilderVertexRef::At(Kind == 2 ? End : Start, /*bInNoWeld=*/true);
	const FBFMeshBuilderVertexRef Q = FBFMeshBuilderVertexRef::At(Kind == 2 ? Start : End, /*bInNoWeld=*/true);
	return AddQuadTo(P, Q)->GetEdge(Kind);
}

void FBFShapeMeshBuilder::BuildSectionsParallel(FBFMeshDescription& Mesh, std::vector<FBFShapeMeshEntry>* Entries) const
{
	// Both counts are read before Grow changes them; they mark where the appended vertices and
	// triangles begin.
	const int32 FirstVertex = Mesh.NumVertices();
	int32 Slot = Mesh.NumTriangles();
	// New groups start after the description's largest, so no triangle joins an existing group.
	const std::optional<int32> LargestGroup = Mesh.GetMaxGroupId();
	int32 Group = LargestGroup ? *LargestGroup + 1 : 0;

	std::vector<std::vector<FTriangle>> PolygonTriangles(Polygons.size());
	std::atomic<int32> PolygonTriangleTotal = 0;
	ParallelFor(static_cast<int32>(Polygons.size()), [&](int32 Index) {
		// Each task writes only its own presized slot, so just the shared total needs to be
		// atomic.
		PolygonTriangles[Index] = TriangulatePolygon(Polygons[Index], Vertices);
		PolygonTriangleTotal += static_cast<int32>(PolygonTriangles[Index].size());
	});

	const int32 VertexCount = static_cast<int32>(Vertices.size());
	// WriteTriangle stores by index and does not grow anything, so room for every triangle is made
	// here: two quads and a polygon cut into 3 triangles need 2 * 2 + 3 = 7.
	Mesh.Grow(VertexCount, 2 * NumQuads() + PolygonTriangleTotal.load(), VertexCount, VertexCount);
	std::copy(Vertices.begin(), Vertices.end(), Mesh.Positions.begin() + FirstVertex);

	for (const FBFShapeMeshQuad& Quad : Quads)
	{
		// The quad is split along the diagonal from corner 0 to corner 2. Corners 0 to 3 with
		// FirstVertex 100 give (100, 101, 102) and (102, 103, 100).
		const FTriangle First = Shifted({Quad.GetCorner(0), Quad.GetCorner(1), Quad.GetCorner(2)}, FirstVertex);
		const FTriangle Second = Shifted({Quad.GetCorner(2), Quad.GetCorner(3), Quad.GetCorner(0)}, FirstVertex);
		WriteTriangle(Mesh, Slot, Group, First);
		WriteTriangle(Mesh, Slot, Group, Second);
		if (Entries != nullptr)
		{
			// Only the section part of the quad is copied, so attributes set after this call do
			// not reach the entry.
			Entries->push_back(FBFShapeMeshEntry{FBFShapeMeshEntry::EKind::Edge, {First, Second}, Quad});
		}
	}
	for (size_t Index = 0; Index < Polygons.size(); ++Index)
	{
		FBFShapeMeshEntry Entry{FBFShapeMeshEntry::EKind::Face, {}, Polygons[Index]};
		for (const FTriangle& Triangle : PolygonTriangles[Index])
		{
			const FTriangle Written = Shifted(Triangle, FirstVertex);
			WriteTriangle(Mesh, Slot, Group, Written);
			Entry.Triangles.push_back(Written);
		}
		if (Entries != nullptr)
		{
			// A polygon that gave no triangles still gets an entry, which keeps the face entries
			// in step with the polygon indices.
			Entries->push_back(std::move(Entry));
		}
	}
}
