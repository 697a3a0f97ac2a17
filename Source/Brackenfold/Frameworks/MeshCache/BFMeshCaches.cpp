#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"

namespace BFMeshCacheUtils
{
	FBFBoundaryMeshCache& GetBoundaryMeshCache()
	{
		static FBFBoundaryMeshCache Cache;
		return Cache;
	}

	FBFCosmeticRoofMeshCache& GetCosmeticRoofMeshCache()
	{
		static FBFCosmeticRoofMeshCache Cache;
		return Cache;
	}

	FBFDeckRegionMeshCache& GetDeckRegionMeshCache()
	{
		static FBFDeckRegionMeshCache Cache;
		return Cache;
	}

	FBFInteriorPolyLineMeshCache& GetInteriorPolyLineMeshCache()
	{
		static FBFInteriorPolyLineMeshCache Cache;
		return Cache;
	}

	FBFSpaceMeshCache& GetSpaceMeshCache()
	{
		static FBFSpaceMeshCache Cache;
		return Cache;
	}
}
