#include "Source/Brackenfold/Utils/BFBuildInfo.h"

#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "Platform/Core/String/StringUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::vector<std::string> Strings(const FJsonValueArrayType& Array)
{
	std::vector<std::string> Result;
	for (const std::shared_ptr<FJsonValue>& Value : Array)
	{
		Result.push_back(Value->AsString());
	}
	return Result;
}
}

TEST(BuildInfo, RevisionAndTagFromTheBuild)
{
	const std::string Hash = BFBuildInfo::GetGitHash();
	EXPECT_TRUE(Hash.empty() || (Hash.size() == 40 && std::all_of(Hash.begin(), Hash.end(), [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); }))) << Hash;
	EXPECT_FALSE(BFBuildInfo::GetGitTag().empty());
}

TEST(BuildInfo, JsonHasItsKeysInOrderAndTheFlagLists)
{
	FBFScopedFeatureFlags Flags("-featuregroup=readyforqa -enablefeatures=NewPanel,MarqueeZoom -disablefeatures=CameraHistory,OldPanel");
	const std::shared_ptr<FJsonObject> Info = BFBuildInfo::MakeBuildInformationJson("20251002_151405");

	std::vector<std::string> Keys;
	for (const FJsonObjectField& Field : Info->Values())
	{
		Keys.push_back(Field.Key);
	}
	EXPECT_EQ(Keys, (std::vector<std::string>{"BuildConfig", "WithEditor", "GitHash", "GitTag", "EnabledFeatureFlags", "DisabledFeatureFlags", "SchemaVersion"}));

	std::vector<std::string> ExpectedEnabled;
	std::vector<std::string> ExpectedDisabled;
	for (const FBFFeatureFlagInfo& FlagInfo : GBFFeatureFlagTable)
	{
		const bool bOn = (FlagInfo.bDefaultOn && FlagInfo.Flag != EBFFeatureFlags::CameraHistory) || FlagInfo.Flag == EBFFeatureFlags::MarqueeZoom
			|| FlagInfo.Flag == EBFFeatureFlags::RepresentationFloaties;
		(bOn ? ExpectedEnabled : ExpectedDisabled).push_back(FStringUtils::ToLower(FlagInfo.Name));
	}
	ExpectedEnabled.push_back("newpanel");
	ExpectedDisabled.push_back("oldpanel");
	EXPECT_EQ(Strings(Info->GetArrayField("EnabledFeatureFlags")), ExpectedEnabled);
	EXPECT_EQ(Strings(Info->GetArrayField("DisabledFeatureFlags")), ExpectedDisabled);
	EXPECT_EQ(ExpectedEnabled.front(), "keyplananalyisabortonbadtopo");

	const std::string Text = BFJsonUtils::ObjectToString(Info);
	const std::string Start = "{\"BuildConfig\":\"Shipping\",\"WithEditor\":false,\"GitHash\":\"" + BFBuildInfo::GetGitHash() + "\",\"GitTag\":\"" + BFBuildInfo::GetGitTag() + "\",";
	EXPECT_TRUE(Text.starts_with(Start)) << Text;
	EXPECT_TRUE(Text.ends_with(",\"oldpanel\"],\"SchemaVersion\":\"20251002_151405\"}")) << Text;
}
