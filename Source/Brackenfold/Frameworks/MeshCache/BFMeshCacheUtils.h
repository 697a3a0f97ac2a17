// BFMeshCacheUtils: the worker step of the mesh caches and the process-wide project generation that
// picks how a cache runs. The caches themselves are in BFMeshCaches.h.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCacheResult.h"

#include <memory>

class FBFMeshGeneratorBase;

namespace BFMeshCacheUtils
{
	// A new result with no mesh, no tree, not ready.
	[[nodiscard]] std::shared_ptr<FBFMeshCacheResult> MakeResult();
	// Any thread: builds the generator, makes the mesh from it, builds the box tree over the mesh,
	// then marks the result ready.
	void RunMeshGenerator(const std::shared_ptr<FBFMeshCacheResult>& Result, FBFMeshGeneratorBase& Generator);

	// One more project installed: each cache's next generation is a full run.
	void AdvanceProjectGeneration();
	[[nodiscard]] uint64 GetProjectGeneration();
}
