// FBFBoundaryMeshGenerator: the wall band along a level's boundary polyline.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"

#include <memory>
#include <vector>

class FBFBoundaryMeshGenerator : public FBFMeshGeneratorBase, public FBFBoundaryCacheKey
{
public:
	std::vector<FBFNodeChainPoint> NodeChain;

	// The band over NodeChain: LevelHeight high, Thickness thick, centred on the polyline.
	FBFBoundaryMeshGenerator& BuildMesh() override;
	// False once the polyline is gone. A polyline without nodes gathers an empty chain, which
	// builds an empty mesh, so a band whose nodes went away disappears.
	bool GatherSource() override;
	std::shared_ptr<FBFBoundaryMeshGenerator> MakeSharedCopy() const { return std::make_shared<FBFBoundaryMeshGenerator>(*this); }
};
