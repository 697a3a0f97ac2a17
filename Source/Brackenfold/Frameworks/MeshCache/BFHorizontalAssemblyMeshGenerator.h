// FBFHorizontalAssemblyMeshGenerator: the cosmetic roof of a level: slabs over the part of the
// level's outline that the level above leaves open, and optionally a parapet band along the outline.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFCosmeticHorizontalAssemblyCacheKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <memory>
#include <optional>
#include <vector>

class FBFHorizontalAssemblyMeshGenerator : public FBFMeshGeneratorBase, public FBFCosmeticHorizontalAssemblyCacheKey
{
public:
	// The outline of the level's key plan.
	std::vector<FBFNodeChainPoint> NodeChain;
	// The outline of the level above when that level stands on another key plan.
	std::optional<FBFPolygon2D> ClipPolygon;
	std::vector<FBFPolygon2D> Polygons;

	FBFHorizontalAssemblyMeshGenerator& BuildMesh() override;
	// False once the level is gone.
	bool GatherSource() override;
	std::shared_ptr<FBFHorizontalAssemblyMeshGenerator> MakeSharedCopy() const
	{
		return std::make_shared<FBFHorizontalAssemblyMeshGenerator>(*this);
	}
};
