// FBFSpatialCacheKeptScope: while one is open on a thread, the changes reported there to the
// spatial-cache hooks leave their caches as they are. For a caller whose changes touch only
// objects the spatial queries leave out (a tool's measure widgets), made where no action is open
// whose other changes could be reported inside the scope.
#pragma once

#include "Platform/Core/CoreTypes.h"

class FBFSpatialCacheKeptScope
{
public:
	FBFSpatialCacheKeptScope() { ++Depth; }
	~FBFSpatialCacheKeptScope() { --Depth; }
	FBFSpatialCacheKeptScope(const FBFSpatialCacheKeptScope&) = delete;
	FBFSpatialCacheKeptScope& operator=(const FBFSpatialCacheKeptScope&) = delete;

	static bool IsOpen() { return Depth > 0; }

private:
	static thread_local int32 Depth;
};
