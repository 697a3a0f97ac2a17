// The three service objects as the page calls them: the build information of "bfcoreapp", the
// log calls of "bfutil" and the project of "bfoutliner".
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

namespace
{
// AppConfig sends a page request and parses the text of the answer, and Strings flattens a JSON
// array in its own order with duplicates kept, so the tests can check order and count.
class PageServices : public FBFPageTestFixture
{
protected:
	std::shared_ptr<FJsonObject> AppConfig() const
	{
		// EXPECT and not ASSERT: gtest's ASSERT macros return no value, so they do not compile in
		// a function that returns one. A failed request still reaches the parse, so the caller has
		// to check the pointer.
		const FBFBindingCallbackResponse Response = Page->Request("bfcoreapp", "GetAppConfig", "[]");
		EXPECT_TRUE(Response.bSuccess);
		return BFJsonUtils::StringToObject(Response.Object);
	}

	static std::vector<std::string> Strings(const FJsonValueArrayType& Array)
	{
		std::vector<std::string> Names;
		for (const std::shared_ptr<FJsonValue>& Value : Array)
		{
			Names.push_back(Value->AsString());
		}
		return Names;
	}
};
}

TEST_F(PageServices, TheBuildInformationNamesEveryFlagOnceInFlagOrder)
{
	ShowMainScreen();
	const std::shared_ptr<FJsonObject> Config = AppConfig();
	ASSERT_NE(Config, nullptr);
	std::vector<std::string> Keys;
	for (const FJsonObjectField& Field : Config->Values())
	{
		Keys.push_back(Field.Key);
	}
	// Comparing whole vectors pins the order and the number of keys: a key added, dropped or moved
	// fails here.
	EXPECT_EQ(Keys, (std::vector<std::string>{"BuildConfig", "WithEditor", "GitHash", "GitTag", "EnabledFeatureFlags", "DisabledFeatureFlags", "SchemaVersion"}));
	EXPECT_EQ(Config->GetStringField("SchemaVersion"), "20251002_151405");
	EXPECT_EQ(Config->GetStringField("GitHash"), BFBuildInfo::GetGitHash());

	// Each array keeps flag order; together they hold the 48 names once each.
	std::vector<std::string> Expected;
	// The values 0 to 47 are taken as the whole flag set, so a flag added to the enumeration
	// changes this bound and the total of 50 in the next test.
	for (uint32 Value = 0; Value < 48; ++Value)
	{
		Expected.push_back(FStringUtils::ToLower(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(static_cast<EBFFeatureFlags>(Value))));
	}
	std::vector<std::string> Enabled = Strings(Config->GetArrayField("EnabledFeatureFlags"));
	std::vector<std::string> Disabled = Strings(Config->GetArrayField("DisabledFeatureFlags"));
	const auto InFlagOrder = [&](const std::vector<std::string>& Names)
	{
		// Sorts a copy by position in Expected and compares it with the original. This needs
		// Expected still in flag order, so both calls have to come before Expected itself is
		// sorted below.
		std::vector<std::string> Ordered = Names;
		std::sort(Ordered.begin(), Ordered.end(), [&](const std::string& A, const std::string& B)
			{ return std::find(Expected.begin(), Expected.end(), A) < std::find(Expected.begin(), Expected.end(), B); });
		return Ordered == Names;
	};
	EXPECT_TRUE(InFlagOrder(Enabled));
	EXPECT_TRUE(InFlagOrder(Disabled));
	std::vector<std::string> All = Enabled;
	All.insert(All.end(), Disabled.begin(), Disabled.end());
	// With both sides sorted, equality means the same names the same number of times. A flag
	// listed as both enabled and disabled would appear twice in All and make it longer than
	// Expected.
	std::sort(All.begin(), All.end());
	std::sort(Expected.begin(), Expected.end());
	EXPECT_EQ(All, Expected);

	// Built once: the same text again.
	const std::string First = Page->Request("bfcoreapp", "GetAppConfig", "[]").Object;
	EXPECT_EQ(Page->Request("bfcoreapp", "GetAppConfig", "[]").Object, First);
	EXPECT_EQ(First, BFJsonUtils::ObjectToString(BFBuildInfo::MakeBuildInformationJson(BFSchema::SchemaVersion)));
}

TEST_F(PageServices, NamesFromTheCommandLineThatAreNoFlagsGoLast)
{
	// The flags are set before the first GetAppConfig request, because the answer is built once
	// and then repeated.
	UseFeatureFlags("-enablefeatures=LiveSelection,futurepanel -disablefeatures=oldpanel");
	ShowMainScreen();
	const std::shared_ptr<FJsonObject> Config = AppConfig();
	const std::vector<std::string> Enabled = Strings(Config->GetArrayField("EnabledFeatureFlags"));
	const std::vector<std::string> Disabled = Strings(Config->GetArrayField("DisabledFeatureFlags"));
	EXPECT_EQ(Enabled.back(), "futurepanel");
	EXPECT_EQ(Disabled.back(), "oldpanel");
	// 48 flags plus the two unknown names, futurepanel and oldpanel. LiveSelection is a flag
	// already counted, so naming it adds nothing.
	EXPECT_EQ(Enabled.size() + Disabled.size(), 50u);
}

TEST_F(PageServices, TheLogCallsAnswerNothingAndTheOutlinerServesTheProject)
{
	ShowMainScreen();
	for (const char* Function : {"Error", "Info", "Log", "Warning"})
	{
		const FJsonCallResult Result = Page->Call("bfutil", Function, R"(["a message"])");
		ASSERT_TRUE(Result.Succeeded()) << Result.Message;
		EXPECT_TRUE(Result.Value->IsNull()) << Function;
	}
	EXPECT_EQ(Page->Call("bfutil", "Log", "[]").Error, EJsonCallError::WrongArgumentCount);
	// Neither the four log calls nor the refused one made the page run a script.
	EXPECT_TRUE(Page->Scripts.empty());

	const FBFBindingCallbackResponse Root = Page->Request("bfoutliner", "GetProjectRootData", "[]");
	ASSERT_TRUE(Root.bSuccess);
	EXPECT_EQ(Root.Object, BFJsonUtils::ToJsonString(*Project()));
}
