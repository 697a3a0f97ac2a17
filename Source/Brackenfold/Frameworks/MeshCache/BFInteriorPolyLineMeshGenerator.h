// FBFInteriorPolyLineMeshGenerator: the walls along an interior polyline. An open polyline whose end
// meets the middle of another wall-generating segment of its container ends cut along that wall.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFWallAlignment.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFWallJunction.h"

#include <memory>
#include <optional>
#include <vector>

class FBFInteriorPolyLineMeshGenerator : public FBFMeshGeneratorBase, public FBFInteriorPolyLineCacheKey
{
public:
	// Within this distance of another wall's segment an end point joins it.
	static constexpr double JunctionDistance = 1.0;

	std::vector<FVector2D> NodePositions;
	std::vector<FBFNodeChainPoint> NodeChain;
	bool bIsClosed = false;
	std::optional<FBFWallJunction> StartJunction;
	std::optional<FBFWallJunction> EndJunction;
	float WallThickness = 0.0f;
	float WallHeight = 0.0f;
	EBFWallAlignment Alignment = EBFWallAlignment::Centre;

	FBFInteriorPolyLineMeshGenerator& BuildMesh() override;
	// False once the polyline is gone. One under two nodes gathers them anyway and builds an empty
	// mesh. Gathering again replaces everything gathered before.
	bool GatherSource() override;
	std::shared_ptr<FBFInteriorPolyLineMeshGenerator> MakeSharedCopy() const
	{
		return std::make_shared<FBFInteriorPolyLineMeshGenerator>(*this);
	}
};
