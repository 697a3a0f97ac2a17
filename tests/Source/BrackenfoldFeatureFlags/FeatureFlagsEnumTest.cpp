/*
 * Checks that the feature flag enum can be reached through reflection, with its package path,
 * names and values intact.
 */
#include "Source/BrackenfoldFeatureFlags/BFFeatureFlags.h"

#include "Platform/Object/Reflection/Enum.h"

#include <gtest/gtest.h>

TEST(FeatureFlags, EnumIsReflectedInItsPackage)
{
	UEnum* Enum = StaticEnum<EBFFeatureFlags>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetPathName(), "/Script/BrackenfoldFeatureFlags.EBFFeatureFlags");
	// Count is reflected too, as the value after the last flag: 48 flags give 49 entries.
	EXPECT_EQ(Enum->NumEnums(), static_cast<int32>(BFFeatureFlagCount) + 1);
	EXPECT_EQ(Enum->GetNameStringByValue(0), "KeyplanAnalyisAbortOnBadTopo");
	EXPECT_EQ(Enum->GetNameStringByValue(47), "HideWarningMessageDialogs");
	EXPECT_EQ(Enum->GetValueByNameString("DisableEcoMode"), static_cast<int64>(EBFFeatureFlags::DisableEcoMode));
	EXPECT_EQ(Enum->GetValueByNameString("Count"), 48);
}
