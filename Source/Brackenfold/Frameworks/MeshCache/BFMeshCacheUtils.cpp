#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheUtils.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Geometry/DynamicMeshAABBTree3.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Utils/BFProjectGeneration.h"

namespace BFMeshCacheUtils
{
	std::shared_ptr<FBFMeshCacheResult> MakeResult() { return std::make_shared<FBFMeshCacheResult>(); }

	void RunMeshGenerator(const std::shared_ptr<FBFMeshCacheResult>& Result, FBFMeshGeneratorBase& Generator)
	{
		Result->Mesh = std::make_shared<FDynamicMesh3>();
		Generator.BuildMesh();
		Generator.CreateMeshObject(*Result->Mesh);
		Result->Spatial = std::make_shared<FDynamicMeshAABBTree3>(Result->Mesh.get(), /*bAutoBuild=*/true);
		Result->bIsReady.store(true);
	}

	void AdvanceProjectGeneration() { BFProjectGeneration::Increment(); }

	uint64 GetProjectGeneration() { return BFProjectGeneration::Get(); }
}
