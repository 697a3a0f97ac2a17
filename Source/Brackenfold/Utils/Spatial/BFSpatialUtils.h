// BFSpatialUtils: finding the spatial-cache hook of an object and making spatial queries over
// its cache.
#pragma once

#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

class IBFHasSpatialCacheHook;
class UObject;

namespace BFSpatialUtils
{

	// True for an object whose class implements the spatial-cache hook; false for null.
	[[nodiscard]] bool ImplementsSpatialCacheHook(const UObject* Object);

	// The first object from the given one up through its outers that has a spatial-cache hook;
	// failing that, for an object of a project, the first with a hook among the inner objects of
	// the object, then of each of its outers in turn. Null when none has one.
	[[nodiscard]] IBFHasSpatialCacheHook* FindSpatialCacheHook(const UObject* Object);
	[[nodiscard]] bool HasSpatialCacheHook(const UObject* Object);

	// The query over the hook's cache (the top-of-level tree with bTopOfLevel), placed by the
	// object's transform in the cache's graph. bRebuild marks the cache for rebuilding first.
	// Without a hook the query is empty.
	[[nodiscard]] FBFSpatialCacheQuery MakeSpatialQueryContext(const UObject* Object, bool bTopOfLevel, bool bRebuild);

} // namespace BFSpatialUtils
