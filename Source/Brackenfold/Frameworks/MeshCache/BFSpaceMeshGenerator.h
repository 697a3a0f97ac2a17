// FBFSpaceMeshGenerator: the flat slab of a space; a void space shows as a 90 by 90 marker at its
// label point instead.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceCacheKey.h"

#include <memory>
#include <vector>

class FBFSpaceMeshGenerator : public FBFMeshGeneratorBase, public FBFSpaceCacheKey
{
public:
	std::vector<std::vector<FVector2D>> Rings;

	// A slab SlabThickness thick over the rings of more than 2 points, the first of them the outline.
	FBFSpaceMeshGenerator& BuildMesh() override;
	// False once the space or the key plan is gone. A space without an edge loop (or with an empty
	// first one) gathers no rings, which builds an empty mesh.
	bool GatherSource() override;
	std::shared_ptr<FBFSpaceMeshGenerator> MakeSharedCopy() const { return std::make_shared<FBFSpaceMeshGenerator>(*this); }
};
