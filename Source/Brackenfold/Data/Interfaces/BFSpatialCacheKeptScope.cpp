/*
 * Holds the nesting count of open scopes, one per thread, starting at zero so that none is open.
 */
#include "Source/Brackenfold/Data/Interfaces/BFSpatialCacheKeptScope.h"

thread_local int32 FBFSpatialCacheKeptScope::Depth = 0;
