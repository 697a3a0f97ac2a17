// FBFMeshSelectionSections: which triangles of a generated mesh belong to which selectable piece,
// for the post-processors that write the pieces' selection ids.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshEdgeSection.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshFaceSection.h"

#include <vector>

struct FBFMeshSelectionSections
{
	std::vector<FBFMeshEdgeSection> EdgeSections;
	std::vector<FBFMeshFaceSection> FaceSections;
};
