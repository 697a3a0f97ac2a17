// FBFMeshDescription: the mesh the mesh generators fill: vertex positions with a per-vertex value
// (three floats), three triangle index buffers of equal length (positions, then the two
// per-element buffers: two floats and three floats), a group id per triangle, a winding flag and
// the entries the shape builder appends.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshEntry.h"

#include <array>
#include <optional>
#include <vector>

struct FBFMeshDescription
{
	using FTriangle = std::array<int32, 3>;

	std::vector<FVector> Positions;
	std::vector<FVector3f> VertexValues;
	std::array<std::vector<FTriangle>, 3> TriangleIndices;
	std::vector<int32> TriangleGroups;
	std::vector<FVector2f> ElementValues2;
	std::vector<FVector3f> ElementValues3;
	// Triangles are written in the opposite corner order.
	bool bReverseWinding = false;
	std::vector<FBFShapeMeshEntry> Entries;

	int32 NumVertices() const { return static_cast<int32>(Positions.size()); }
	int32 NumTriangles() const { return static_cast<int32>(TriangleGroups.size()); }
	// The largest group id; none without triangles.
	std::optional<int32> GetMaxGroupId() const;

	// Each count of 1 or more enlarges its buffers by that many elements: vertices the positions
	// and the per-vertex values (new values zero), triangles the three index buffers and the
	// groups, the other two the two per-element buffers.
	void Grow(int32 VertexCount, int32 TriangleCount, int32 ElementCount2, int32 ElementCount3);
};
