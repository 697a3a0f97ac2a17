/*
 * Reads the flag on each call and caches nothing, so a change takes effect at once.
 */
#include "Source/Brackenfold/Utils/BFDebug.h"

#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

bool BFDebug::IsExpensiveLoggingEnabled()
{
	return FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DevelopmentExpensiveLogging);
}
