#include "Source/Brackenfold/Utils/BFObjectWalk.h"

#include "Platform/Object/ObjectHash.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace BFUtils
{
void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNested,
	EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion))
	{
		ExclusionFlags |= RF_MirroredGarbage;
	}
	::ForEachObjectWithOuter(Outer, Operation, bIncludeNested, ExclusionFlags, ExclusionInternalFlags);
}
}
