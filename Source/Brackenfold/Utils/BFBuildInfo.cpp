/*
 * Gathers the build's fixed identity and the current state of the feature flags into one JSON
 * object. Each call builds a new object and reads the flags again, so two results can differ when
 * a flag has changed between them.
 */
#include "Source/Brackenfold/Utils/BFBuildInfo.h"

#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include "BFBuildInfoValues.h"

#include "Platform/Core/String/StringUtils.h"

namespace
{
void AppendStrings(FJsonValueArrayType& Array, const FBFFeatureNameSet& Names)
{
	for (const std::string& Name : Names)
	{
		Array.push_back(std::make_shared<FJsonValueString>(Name));
	}
}
}

namespace BFBuildInfo
{
std::string GetGitHash()
{
	return BF_BUILD_INFO_GIT_HASH;
}

std::string GetGitTag()
{
	return BF_BUILD_INFO_GIT_TAG;
}

std::shared_ptr<FJsonObject> MakeBuildInformationJson(std::string_view SchemaVersion)
{
	FJsonValueArrayType Enabled;
	FJsonValueArrayType Disabled;
	for (const FBFFeatureFlagInfo& Info : GBFFeatureFlagTable)
	{
		// A reference to one of the two arrays, so each flag in the table lands in exactly one of
		// them.
		FJsonValueArrayType& Target = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(Info.Flag) ? Enabled : Disabled;
		Target.push_back(std::make_shared<FJsonValueString>(FStringUtils::ToLower(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(Info.Flag))));
	}
	// Forwarded names are added as they stand, without the lower-casing applied to the table's
	// names.
	AppendStrings(Enabled, FBrackenfoldFeatureFlagsModule::GetForwardedEnabledFeatures());
	AppendStrings(Disabled, FBrackenfoldFeatureFlagsModule::GetForwardedDisabledFeatures());

	auto Object = std::make_shared<FJsonObject>();
	Object->SetStringField("BuildConfig", "Shipping");
	Object->SetBoolField("WithEditor", false);
	Object->SetStringField("GitHash", GetGitHash());
	Object->SetStringField("GitTag", GetGitTag());
	// The arrays are moved out here, so everything must have been appended before this point.
	Object->SetArrayField("EnabledFeatureFlags", std::move(Enabled));
	Object->SetArrayField("DisabledFeatureFlags", std::move(Disabled));
	Object->SetStringField("SchemaVersion", std::string(SchemaVersion));
	return Object;
}
}
