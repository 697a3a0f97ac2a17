// FBFDeckRegionMeshCacheKey: the arrow every deck region shows; it depends on nothing, so all
// requests waiting at once share one mesh.
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FBFDeckRegionMeshCacheKey
{
	bool IsValid() const { return true; }

	friend bool operator==(const FBFDeckRegionMeshCacheKey&, const FBFDeckRegionMeshCacheKey&) { return true; }
	friend uint32 GetTypeHash(const FBFDeckRegionMeshCacheKey&) { return 0x0DECu; }
};
