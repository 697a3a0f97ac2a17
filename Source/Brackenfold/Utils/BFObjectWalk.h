// BFUtils::ForEachObjectWithOuter: the engine's walk over the objects inside an outer, which also
// passes over objects marked as garbage while StrictUObjectDeletion is on.
#pragma once

#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/ObjectFlags.h"

class UObject;

namespace BFUtils
{
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNested,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags);
}
