// FBFMeshEdgeSection: one quad of a generated mesh: its two triangles (vertex ids, in the order they
// were emitted) and its keys.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSectionKey.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"

#include <array>
#include <vector>

struct FBFMeshEdgeSection
{
	std::array<FBFMeshDescription::FTriangle, 2> Triangles{};
	std::vector<FBFMeshSectionKey> Keys;
};
