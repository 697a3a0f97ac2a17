// The application's feature flags. Which ones are on is decided once at start-up by the
// BrackenfoldFeatureFlags module (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

#include <array>
#include <string_view>

// Values follow the order of the list, from 0.
enum class EBFFeatureFlags : uint32
{
#define BF_FEATURE_FLAG(Name, Default) Name,
#include "Source/BrackenfoldFeatureFlags/BFFeatureFlagList.h"
#undef BF_FEATURE_FLAG
	Count,
};
DECLARE_ENUM(EBFFeatureFlags)

constexpr uint32 BFFeatureFlagCount = static_cast<uint32>(EBFFeatureFlags::Count);

// The name of every flag and whether it is on without options, in value order.
struct FBFFeatureFlagInfo
{
	EBFFeatureFlags Flag;
	std::string_view Name;
	bool bDefaultOn;
};

extern const std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> GBFFeatureFlagTable;
