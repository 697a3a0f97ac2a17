// FDynamicMesh3: an indexed triangle mesh that grows by appending. Vertex and triangle ids are
// their positions in the buffers; a removed triangle leaves its id unused (a gap that IsTriangle
// answers false for, up to MaxTriangleID), every triangle has a group id, and the
// mesh may carry vertex colours and its attribute overlays (UVs, normals with per-corner elements).
//
// A triangle's normal follows the engine's left-handed frame: for corners A, B, C it is
// (C - A) x (B - A), so a triangle that runs clockwise seen from above (x right, y up) faces up.
// Every change moves the change stamp on; changes of positions and triangles also move the shape
// stamp, so structures built over the shape (the box tree) can tell that they are out of date
// while colour and normal edits leave them valid.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Geometry/DynamicMeshAttributeSet.h"
#include "Platform/Geometry/IndexTypes.h"

#include <optional>
#include <vector>

class FDynamicMesh3
{
public:
	int32 VertexCount() const { return static_cast<int32>(Vertices.size()); }
	// The live triangles.
	int32 TriangleCount() const { return MaxTriangleID() - NumRemovedTriangles; }
	int32 MaxVertexID() const { return VertexCount(); }
	int32 MaxTriangleID() const { return static_cast<int32>(Triangles.size()); }
	bool IsVertex(int32 VertexId) const { return VertexId >= 0 && VertexId < VertexCount(); }
	bool IsTriangle(int32 TriangleId) const { return TriangleId >= 0 && TriangleId < MaxTriangleID() && !RemovedTriangles[TriangleId]; }

	// A new vertex; with vertex colours on, its colour is zero.
	int32 AppendVertex(const FVector& Position);
	// A new triangle over existing vertices; with attributes on, its overlay corners are unset.
	int32 AppendTriangle(const FIndex3i& Corners, int32 Group = 0);
	// Takes a live triangle out; its id is not used again.
	void RemoveTriangle(int32 TriangleId);

	const FVector& GetVertex(int32 VertexId) const { return Vertices[VertexId]; }
	void SetVertex(int32 VertexId, const FVector& Position);
	const FIndex3i& GetTriangle(int32 TriangleId) const { return Triangles[TriangleId]; }
	int32 GetTriangleGroup(int32 TriangleId) const { return Groups[TriangleId]; }
	// Swaps the triangle's last two corners, in the overlays too.
	void ReverseTriOrientation(int32 TriangleId);

	// Zero for a triangle without area.
	FVector GetTriNormal(int32 TriangleId) const;
	double GetTriArea(int32 TriangleId) const;
	// The interior angle at corner 0, 1 or 2, in radians; 0 when an edge there has no length.
	double GetTriInternalAngle(int32 TriangleId, int32 Corner) const;
	FBox GetBounds() const;

	// Gives every vertex a colour, Initial for those without one.
	void EnableVertexColors(const FVector3f& Initial);
	bool HasVertexColors() const { return Colors.has_value(); }
	FVector3f GetVertexColor(int32 VertexId) const { return (*Colors)[VertexId]; }
	void SetVertexColor(int32 VertexId, const FVector3f& Color);

	// Adds the UV and normal overlays (empty) unless present.
	void EnableAttributes();
	bool HasAttributes() const { return AttributeSet.has_value(); }
	FDynamicMeshAttributeSet* Attributes() { return AttributeSet ? &*AttributeSet : nullptr; }
	const FDynamicMeshAttributeSet* Attributes() const { return AttributeSet ? &*AttributeSet : nullptr; }

	uint64 GetChangeStamp() const { return ChangeStamp; }
	uint64 GetShapeChangeStamp() const { return ShapeChangeStamp; }
	// For edits made through the overlays.
	void UpdateChangeStamp() { ++ChangeStamp; }

private:
	std::vector<FVector> Vertices;
	std::vector<FIndex3i> Triangles;
	std::vector<int32> Groups;
	std::vector<bool> RemovedTriangles;
	int32 NumRemovedTriangles = 0;
	std::optional<std::vector<FVector3f>> Colors;
	std::optional<FDynamicMeshAttributeSet> AttributeSet;
	uint64 ChangeStamp = 1;
	uint64 ShapeChangeStamp = 1;

	void ShapeChanged()
	{
		++ChangeStamp;
		++ShapeChangeStamp;
	}
};
