// BFUtils::ForEachObjectWithOuter: the engine's walk over the objects inside an outer, handing
// the caller only objects that are alive: never one marked as garbage, and, unless
// StrictUObjectDeletion is on, never a deletable object whose deletion has begun. With the flag on
// the walk itself also passes over objects marked as garbage. The walk stops as soon as the
// caller's function answers false.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/ObjectFlags.h"

class UObject;

namespace BFUtils
{
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<bool(UObject*)> Operation, bool bIncludeNested,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags);
}
