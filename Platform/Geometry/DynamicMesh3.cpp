/*
 * Edits and measures a triangle mesh kept in parallel arrays: optional colours follow the
 * vertices, while groups and removal flags follow the triangles. Removing a triangle only flags
 * it, so the other ids keep their meaning. Edits to vertices and triangles report through
 * ShapeChanged, whereas colour and attribute edits advance ChangeStamp directly.
 */
#include "Platform/Geometry/DynamicMesh3.h"

#include <algorithm>
#include <cmath>
#include <utility>

int32 FDynamicMesh3::AppendVertex(const FVector& Position)
{
	Vertices.push_back(Position);
	if (Colors)
	{
		// Keeps colours as long as the vertex list; later vertices start black whatever value
		// EnableVertexColors was given.
		Colors->push_back(FVector3f(0.0f, 0.0f, 0.0f));
	}
	ShapeChanged();
	return VertexCount() - 1;
}

int32 FDynamicMesh3::AppendTriangle(const FIndex3i& Corners, int32 Group)
{
	Triangles.push_back(Corners);
	Groups.push_back(Group);
	RemovedTriangles.push_back(false);
	ShapeChanged();
	return MaxTriangleID() - 1;
}

void FDynamicMesh3::RemoveTriangle(int32 TriangleId)
{
	if (IsTriangle(TriangleId))
	{
		RemovedTriangles[TriangleId] = true;
		++NumRemovedTriangles;
		ShapeChanged();
	}
}

void FDynamicMesh3::SetVertex(int32 VertexId, const FVector& Position)
{
	Vertices[VertexId] = Position;
	ShapeChanged();
}

void FDynamicMesh3::ReverseTriOrientation(int32 TriangleId)
{
	Triangles[TriangleId] = Triangles[TriangleId].Reversed();
	if (AttributeSet)
	{
		FDynamicMeshUVOverlay* UV = AttributeSet->PrimaryUV();
		UV->SetTriangle(TriangleId, UV->GetTriangle(TriangleId).Reversed());
		FDynamicMeshNormalOverlay* Normals = AttributeSet->PrimaryNormals();
		Normals->SetTriangle(TriangleId, Normals->GetTriangle(TriangleId).Reversed());
	}
	ShapeChanged();
}

FVector FDynamicMesh3::GetTriNormal(int32 TriangleId) const
{
	const FIndex3i& T = Triangles[TriangleId];
	// The cross product takes C before B, which sets the facing: A (0,0,0), B (1,0,0), C (0,1,0)
	// gives (0,0,-1).
	const FVector Normal = (Vertices[T.C] - Vertices[T.A]) ^ (Vertices[T.B] - Vertices[T.A]);
	const double Length = Normal.Size();
	return Length > 0.0 ? Normal / Length : FVector(0.0, 0.0, 0.0);
}

double FDynamicMesh3::GetTriArea(int32 TriangleId) const
{
	const FIndex3i& T = Triangles[TriangleId];
	return 0.5 * ((Vertices[T.B] - Vertices[T.A]) ^ (Vertices[T.C] - Vertices[T.A])).Size();
}

double FDynamicMesh3::GetTriInternalAngle(int32 TriangleId, int32 Corner) const
{
	const FIndex3i& T = Triangles[TriangleId];
	const FVector& At = Vertices[T[Corner]];
	const FVector ToNext = Vertices[T[(Corner + 1) % 3]] - At;
	const FVector ToPrevious = Vertices[T[(Corner + 2) % 3]] - At;
	const double Lengths = ToNext.Size() * ToPrevious.Size();
	if (Lengths <= 0.0)
	{
		return 0.0;
	}
	// Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. The angle
	// is in radians.
	return std::acos(std::clamp((ToNext | ToPrevious) / Lengths, -1.0, 1.0));
}

FBox FDynamicMesh3::GetBounds() const
{
	FBox Bounds;
	// Counts vertices that no triangle uses as well.
	for (const FVector& Vertex : Vertices)
	{
		Bounds += Vertex;
	}
	return Bounds;
}

void FDynamicMesh3::EnableVertexColors(const FVector3f& Initial)
{
	// Existing colours are kept, so Initial matters only on the first call.
	if (!Colors)
	{
		Colors.emplace(Vertices.size(), Initial);
	}
	++ChangeStamp;
}

void FDynamicMesh3::SetVertexColor(int32 VertexId, const FVector3f& Color)
{
	(*Colors)[VertexId] = Color;
	++ChangeStamp;
}

void FDynamicMesh3::EnableAttributes()
{
	if (!AttributeSet)
	{
		AttributeSet.emplace();
	}
	++ChangeStamp;
}
