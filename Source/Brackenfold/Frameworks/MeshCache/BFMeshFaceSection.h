// FBFMeshFaceSection: one polygon face of a generated mesh: its triangles (vertex ids) and its keys.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSectionKey.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"

#include <vector>

struct FBFMeshFaceSection
{
	std::vector<FBFMeshDescription::FTriangle> Triangles;
	std::vector<FBFMeshSectionKey> Keys;
};
