/*
 * Runs the engine's walk with a filter around the caller's function. The filter answers true for
 * an object it holds back, so that false from the caller alone ends the walk early.
 */
#include "Source/Brackenfold/Utils/BFObjectWalk.h"

#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace BFUtils
{
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<bool(UObject*)> Operation, bool bIncludeNested,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion))
	{
		// Added to the caller's flags, so their own exclusions still hold.
		ExclusionFlags |= RF_MirroredGarbage;
	}
	// A skipped object lets the walk go on.
	const auto Filtered = [&Operation](UObject* Object) { return !BFDataUtils::IsValidAndNotDeleted(Object) || Operation(Object); };
	::ForEachObjectWithOuterBreakable(Outer, Filtered, bIncludeNested, ExclusionFlags, ExclusionInternalFlags);
}
}
