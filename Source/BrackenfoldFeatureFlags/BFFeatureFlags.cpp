/*
 * Expands the flag list into one constant table, exports a copy of it and registers the same
 * entries for reflection. The enumeration is expanded from the same list, so entry n describes the
 * flag of value n and the table can be indexed by flag.
 */
#include "Source/BrackenfoldFeatureFlags/BFFeatureFlags.h"

#include "Platform/Object/Reflection/Registration.h"

namespace
{
constexpr bool On = true;
constexpr bool Off = false;

constexpr std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> FeatureFlagTable = {{
#define BF_FEATURE_FLAG(Name, Default) {EBFFeatureFlags::Name, #Name, Default},
#include "Source/BrackenfoldFeatureFlags/BFFeatureFlagList.h"
#undef BF_FEATURE_FLAG
}};
}

const std::array<FBFFeatureFlagInfo, BFFeatureFlagCount> GBFFeatureFlagTable = FeatureFlagTable;

// The reflected enumeration: every flag under its table name, then Count.
IMPLEMENT_ENUM(EBFFeatureFlags, "/Script/BrackenfoldFeatureFlags")
{
	for (const FBFFeatureFlagInfo& Info : FeatureFlagTable)
	{
		// Passing data() without a length works because each name is a whole string literal made
		// by #Name, so a terminator follows it.
		Enum.Value(Info.Name.data(), Info.Flag);
	}
	Enum.Value("Count", EBFFeatureFlags::Count);
}
