// The feature-flag module: at start-up it decides, once for the run, which feature flags are on,
// from the defaults, one "-featuregroup=" and the "-enablefeatures=" / "-disablefeatures=" lists.
// Names in the lists that are no flag of this application are kept, in lower case, for the HTML
// application. Every query goes through the module published at the end of start-up; asking
// before that, or after shut-down, is a programming error and stops the program.
#pragma once

#include "Source/BrackenfoldFeatureFlags/BFFeatureFlags.h"
#include "Source/BrackenfoldFeatureFlags/BFFeatureGroup.h"

#include "Platform/Framework/Modules/ModuleInterface.h"

#include <atomic>
#include <string>
#include <string_view>

class FBrackenfoldFeatureFlagsModule : public IModuleInterface
{
public:
	// Reads the process command line.
	void StartupModule() override;
	void ShutdownModule() override;

	// StartupModule with the given command line in place of the process one.
	void StartupWithCommandLine(std::string_view CommandLine);

	static bool IsFeatureEnabled(EBFFeatureFlags Flag)
	{
		const uint32 Value = static_cast<uint32>(Flag);
		return Value < BFFeatureFlagCount && (GetPublished().EnabledFlags >> Value & 1u) != 0;
	}

	// The enumerator name ("MarqueeZoom"); empty for a value outside the flags.
	static std::string GetFeatureFlagName(EBFFeatureFlags Flag);
	static FBFFeatureNameSet GetForwardedEnabledFeatures();
	static FBFFeatureNameSet GetForwardedDisabledFeatures();
	static FBFFeatureGroupSet GetActiveFeatureGroups();
	// The switch "internal" on the process command line, read on every call.
	static bool IsInternal();

	// Whether a started module is published (tests of code that may run without one).
	static bool IsAvailable() { return PublishedModule.load(std::memory_order_acquire) != nullptr; }

private:
	friend class FBFScopedFeatureFlags;

	static const FBrackenfoldFeatureFlagsModule& GetPublished();
	void ApplyFeatureGroup(std::string_view Value);
	void ReadFeatureList(std::string_view Value, uint64& TargetFlags, FBFFeatureNameSet& ForwardedNames);

	// Bit n stands for the flag of value n.
	uint64 EnabledFlags = 0;
	uint64 DisabledFlags = 0;
	FBFFeatureNameSet ForwardedEnabledFeatures;
	FBFFeatureNameSet ForwardedDisabledFeatures;
	FBFFeatureGroupSet ActiveFeatureGroups;

	static inline std::atomic<const FBrackenfoldFeatureFlagsModule*> PublishedModule{nullptr};
};
