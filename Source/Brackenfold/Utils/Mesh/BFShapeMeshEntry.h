// FBFShapeMeshEntry: the triangles one quad (an edge entry) or one polygon (a face entry) became
// in a mesh description, with a copy of its attribute map.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/Mesh/BFShapeMeshSection.h"

#include <array>
#include <vector>

struct FBFShapeMeshEntry
{
	enum class EKind : uint8
	{
		Edge,
		Face,
	};

	EKind Kind = EKind::Edge;
	// Vertex indices of each triangle in the description, in the unreversed winding.
	std::vector<std::array<int32, 3>> Triangles;
	FBFShapeMeshSection Section;
};
