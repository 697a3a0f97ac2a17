/*
 * Checks the git revision and tag built into the program, and the JSON that reports them together
 * with the feature flags. The expected revision is not written down: git is asked about the source
 * folder while the test runs, and its answer also decides whether a revision is expected. The JSON
 * is checked first as an object, for its keys and both flag lists, and then as text at its two
 * ends.
 */
#include "Source/Brackenfold/Utils/BFBuildInfo.h"

#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Keeps the order of the array, so comparing the result also checks the order of the flags.
std::vector<std::string> Strings(const FJsonValueArrayType& Array)
{
	std::vector<std::string> Result;
	for (const std::shared_ptr<FJsonValue>& Value : Array)
	{
		Result.push_back(Value->AsString());
	}
	return Result;
}

// The first line git prints for the query in the source folder, or empty when git fails.
std::string GitAnswers(const std::string& Query)
{
	// The folder is quoted for the shell so that a path with spaces stays one argument. Error
	// output is dropped, because a missing checkout is an expected answer and not a failure.
	const std::string Command = "git -C '" BF_SOURCE_DIR "' " + Query + " 2>/dev/null";
	FILE* Pipe = popen(Command.c_str(), "r");
	if (!Pipe)
	{
		return "";
	}
	std::string Output;
	char Buffer[256];
	// Reads until git closes the pipe, even though one line is wanted. A longer line arrives in
	// pieces of up to 255 characters and is joined again here.
	while (std::fgets(Buffer, sizeof(Buffer), Pipe))
	{
		Output += Buffer;
	}
	// The exit status is known once the pipe is closed. On failure, whatever was printed is
	// discarded, so callers can take an empty string to mean that git gave no answer.
	if (pclose(Pipe) != 0)
	{
		return "";
	}
	// Without a newline, find gives npos and substr returns the whole output, so empty output
	// stays empty.
	return Output.substr(0, Output.find('\n'));
}
}

// The revision is a commit of the checkout the build was configured from (not necessarily its
// head, which may have moved since); outside a git checkout it is empty.
TEST(BuildInfo, RevisionAndTagFromTheBuild)
{
	const std::string Hash = BFBuildInfo::GetGitHash();
	if (GitAnswers("rev-parse --verify HEAD").empty())
	{
		EXPECT_EQ(Hash, "");
	}
	else
	{
		// A full hash is wanted, not an abbreviated one: 40 digits, with letters in lower case.
		ASSERT_EQ(Hash.size(), 40u) << Hash;
		EXPECT_TRUE(std::all_of(Hash.begin(), Hash.end(), [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); })) << Hash;
		// For a full hash, rev-parse alone would repeat it without looking it up. The ^{commit}
		// suffix makes git find the object and confirm that it is a commit.
		EXPECT_EQ(GitAnswers("rev-parse --verify " + Hash + "^{commit}"), Hash);
	}
	// Checked on both paths: the tag must have some text even where the hash is empty.
	EXPECT_FALSE(BFBuildInfo::GetGitTag().empty());
}

TEST(BuildInfo, JsonHasItsKeysInOrderAndTheFlagLists)
{
	// Both lists mix a real flag with an unknown name. MarqueeZoom and CameraHistory move their
	// flags and appear in lower case at their usual places, while NewPanel and OldPanel end their
	// lists.
	FBFScopedFeatureFlags Flags("-featuregroup=readyforqa -enablefeatures=NewPanel,MarqueeZoom -disablefeatures=CameraHistory,OldPanel");
	const std::shared_ptr<FJsonObject> Info = BFBuildInfo::MakeBuildInformationJson("20251002_151405");

	std::vector<std::string> Keys;
	for (const FJsonObjectField& Field : Info->Values())
	{
		Keys.push_back(Field.Key);
	}
	EXPECT_EQ(Keys, (std::vector<std::string>{"BuildConfig", "WithEditor", "GitHash", "GitTag", "EnabledFeatureFlags", "DisabledFeatureFlags", "SchemaVersion"}));

	// Every flag in value order, on or off after the defaults, the group and the two lists; the
	// names that are not flags of this application go last, as given.
	const std::vector<std::string> ExpectedEnabled = {"keyplananalyisabortonbadtopo", "debugdanglingpointersfast",
		"debugavoidoutersspatialgraph", "workaroundbrokensimplifiedgraph", "iosuspense", "crdtinteractionsoffmainthread",
		"reordercrdtlistswithjsonintermediary", "productselection", "productcalculationerrorreporting",
		"showdialogonfailedsentryassertioninternal", "defensivepolylineprioritychecks", "keepinteractionblockaftersave",
		"planartakedownworkaround", "buildingstash", "movewithcopy", "snaptounderlayvectors",
		"visibilitylayerdriveneditability", "clearselectiondriversonfocuschange", "singlepointdrivers", "jsonclipboard",
		"simplifydeckregions", "improvederrors", "liveselection", "zoomwithacceleration", "marqueezoom",
		"representationfloaties", "imageunderlaylock", "hidewarningmessagedialogs", "newpanel"};
	const std::vector<std::string> ExpectedDisabled = {"keyplananalysisdebug", "debugdanglingpointersslow", "weakrefdebugname",
		"disableecomode", "debugsubscriptionlifetime", "demohelpers", "hideinvalidlines", "brokensimplifiedgraphdebug",
		"catchbadhistoryaccessdebug", "simplifiedplanabortondegeneratesplits", "synthesizecrdtdelay",
		"productconnectionhighlighting", "developmentexpensivelogging", "selectionrefactor", "expensivesentrytransactions",
		"strictuobjectdeletion", "debugunderlayinputhack", "breakzoomstateonmousemove", "camerahistory",
		"unspecifiedconnectors", "oldpanel"};
	EXPECT_EQ(Strings(Info->GetArrayField("EnabledFeatureFlags")), ExpectedEnabled);
	EXPECT_EQ(Strings(Info->GetArrayField("DisabledFeatureFlags")), ExpectedDisabled);

	const std::string Text = BFJsonUtils::ObjectToString(Info);
	// The text is written without spaces, and WithEditor is a bare false, not a string. The end of
	// the text is checked below, where the argument given to MakeBuildInformationJson appears as
	// the schema version.
	const std::string Start = "{\"BuildConfig\":\"Shipping\",\"WithEditor\":false,\"GitHash\":\"" + BFBuildInfo::GetGitHash() + "\",\"GitTag\":\"" + BFBuildInfo::GetGitTag() + "\",";
	EXPECT_TRUE(Text.starts_with(Start)) << Text;
	EXPECT_TRUE(Text.ends_with(",\"oldpanel\"],\"SchemaVersion\":\"20251002_151405\"}")) << Text;
}
