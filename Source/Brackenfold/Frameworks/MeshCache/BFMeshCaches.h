// The five mesh caches, one process-wide instance per kind, made on first use. Their kind names are
// the caches' full type names as the event graphs show them.
#pragma once

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFBoundaryMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFCosmeticRoofMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFDeckRegionMeshPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFHorizontalAssemblyMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFInteriorPolyLineMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCache.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSelectionPostProcessor.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshGenerator.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFSpaceMeshPostProcessor.h"

#include <string_view>

template <> struct TBFMeshCacheName<FBFBoundaryCacheKey>
{
	static constexpr std::string_view Value =
		"FBFMeshCache<struct FBFBoundaryCacheKey,class FBFBoundaryMeshGenerator,class FBFBoundaryMeshPostProcessor>";
};
template <> struct TBFMeshCacheName<FBFCosmeticHorizontalAssemblyCacheKey>
{
	static constexpr std::string_view Value = "FBFMeshCache<struct FBFCosmeticHorizontalAssemblyCacheKey,class "
											  "FBFHorizontalAssemblyMeshGenerator,class FBFCosmeticRoofMeshPostProcessor>";
};
template <> struct TBFMeshCacheName<FBFDeckRegionMeshCacheKey>
{
	static constexpr std::string_view Value =
		"FBFMeshCache<struct FBFDeckRegionMeshCacheKey,class FBFDeckRegionMeshGenerator,class FBFDeckRegionMeshPostProcessor>";
};
template <> struct TBFMeshCacheName<FBFInteriorPolyLineCacheKey>
{
	static constexpr std::string_view Value = "FBFMeshCache<struct FBFInteriorPolyLineCacheKey,class "
											  "FBFInteriorPolyLineMeshGenerator,class TBFSelectionPostProcessor<class UBFLevelData> >";
};
template <> struct TBFMeshCacheName<FBFSpaceCacheKey>
{
	static constexpr std::string_view Value =
		"FBFMeshCache<struct FBFSpaceCacheKey,class FBFSpaceMeshGenerator,class FBFSpaceMeshPostProcessor>";
};

using FBFBoundaryMeshCache = FBFMeshCache<FBFBoundaryCacheKey, FBFBoundaryMeshGenerator, FBFBoundaryMeshPostProcessor>;
using FBFCosmeticRoofMeshCache =
	FBFMeshCache<FBFCosmeticHorizontalAssemblyCacheKey, FBFHorizontalAssemblyMeshGenerator, FBFCosmeticRoofMeshPostProcessor>;
using FBFDeckRegionMeshCache = FBFMeshCache<FBFDeckRegionMeshCacheKey, FBFDeckRegionMeshGenerator, FBFDeckRegionMeshPostProcessor>;
using FBFInteriorPolyLineMeshCache =
	FBFMeshCache<FBFInteriorPolyLineCacheKey, FBFInteriorPolyLineMeshGenerator, TBFSelectionPostProcessor<UBFLevelData>>;
using FBFSpaceMeshCache = FBFMeshCache<FBFSpaceCacheKey, FBFSpaceMeshGenerator, FBFSpaceMeshPostProcessor>;

namespace BFMeshCacheUtils
{
	FBFBoundaryMeshCache& GetBoundaryMeshCache();
	FBFCosmeticRoofMeshCache& GetCosmeticRoofMeshCache();
	FBFDeckRegionMeshCache& GetDeckRegionMeshCache();
	FBFInteriorPolyLineMeshCache& GetInteriorPolyLineMeshCache();
	FBFSpaceMeshCache& GetSpaceMeshCache();
}
