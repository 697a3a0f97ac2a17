// For tests: a feature-flag module started from a given command line and published for the life
// of the scope; the module published before comes back afterwards.
#pragma once

#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <string_view>

class FBFScopedFeatureFlags
{
public:
	explicit FBFScopedFeatureFlags(std::string_view CommandLine = {})
		: Previous(FBrackenfoldFeatureFlagsModule::PublishedModule.load())
	{
		Module.StartupWithCommandLine(CommandLine);
	}

	~FBFScopedFeatureFlags()
	{
		Module.ShutdownModule();
		FBrackenfoldFeatureFlagsModule::PublishedModule.store(Previous);
	}

	FBFScopedFeatureFlags(const FBFScopedFeatureFlags&) = delete;
	FBFScopedFeatureFlags& operator=(const FBFScopedFeatureFlags&) = delete;

	const FBrackenfoldFeatureFlagsModule& Get() const { return Module; }

private:
	const FBrackenfoldFeatureFlagsModule* Previous;
	FBrackenfoldFeatureFlagsModule Module;
};
