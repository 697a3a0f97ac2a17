// FBFMeshCacheResult: the one result of a mesh generation, shared by every request it serves: the
// mesh and the box tree over it, ready once both are complete.
#pragma once

#include <atomic>
#include <memory>

class FDynamicMesh3;
class FDynamicMeshAABBTree3;

struct FBFMeshCacheResult
{
	std::shared_ptr<FDynamicMesh3> Mesh;
	std::shared_ptr<FDynamicMeshAABBTree3> Spatial;
	std::atomic<bool> bIsReady{false};
};
