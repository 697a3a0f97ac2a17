// FBFDeckRegionMeshGenerator: the arrow every deck region shows, a flat triangle pointing along +y.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"

#include <memory>

class FBFDeckRegionMeshGenerator : public FBFMeshGeneratorBase, public FBFDeckRegionMeshCacheKey
{
public:
	FBFDeckRegionMeshGenerator& BuildMesh() override;
	std::shared_ptr<FBFDeckRegionMeshGenerator> MakeSharedCopy() const { return std::make_shared<FBFDeckRegionMeshGenerator>(*this); }
};
