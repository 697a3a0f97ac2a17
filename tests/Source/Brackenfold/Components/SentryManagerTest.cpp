/*
 * Checks the build tags, the crash context text and the user record that reach the crash reporter.
 * The static helpers are tested on fixed input, and a recording reporter then captures what a
 * manager sends when its user is set twice.
 */
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Platform/Framework/Desktop/SentryUser.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFSentryManager.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
TEST(SentryManager, CrashContextCarriesTheBuildTagsAndTheUser)
{
	const FBFBuildTags Tags = UBFSentryManager::MakeBuildTags("0123abcd", "0.18.24", {"", "beta"});
	// The one version argument fills both git_tag and release. The empty group is dropped before
	// joining, so feature_groups is "beta" with no separator in front.
	EXPECT_EQ(UBFSentryManager::MakeCrashContextText(Tags, FSentryUser{"u1", "Ada", "ada@example.org"}),
		"{\"tags\":{\"git_short_hash\":\"0123abcd\",\"git_tag\":\"0.18.24\",\"release\":\"0.18.24\",\"feature_groups\":\"beta\"},"
		"\"user\":{\"id\":\"u1\",\"name\":\"Ada\",\"email\":\"ada@example.org\"}}");
}

TEST(SentryManager, EmptyValuesLeaveTheirTagsOut)
{
	// An empty version leaves out git_tag and release together, and a list of only empty groups
	// leaves out feature_groups, so one tag remains.
	const FBFBuildTags Tags = UBFSentryManager::MakeBuildTags("0123abcd", "", {"", ""});
	ASSERT_EQ(Tags.size(), 1u);
	EXPECT_EQ(Tags[0].first, "git_short_hash");
	const FBFBuildTags Groups = UBFSentryManager::MakeBuildTags("", "", {"alpha", "", "beta"});
	ASSERT_EQ(Groups.size(), 1u);
	EXPECT_EQ(Groups[0].second, "alpha, beta");
}

TEST(SentryManager, SettingTheUserAgainReplacesTheRecordAndSendsEverythingAgain)
{
	FBFScopedFeatureFlags Flags{""};
	FRecordingCrashReporter Reporter;
	// Declared after Reporter, so it is destroyed first and the reporter outlives its registration
	// as the service.
	TScopedDesktopService<ICrashReporter> Scope{Reporter};
	UBFSentryManager* Manager = NewObject<UBFSentryManager>();
	const std::size_t TagCount = UBFSentryManager::GetBuildTags().size();

	EXPECT_EQ(Manager->GetSentryUser(), nullptr) << "no user before the page reports one";
	Manager->SetUser("u1", "Ada", "ada@example.org");
	// The text is copied before the second report overwrites it. FirstRecord below is only
	// compared as an address later, never dereferenced, because the manager has moved on to
	// another record by then.
	const std::optional<std::string> First = Reporter.FindGameData("__sentry");
	const USentryUser* FirstRecord = Manager->GetSentryUser();
	Manager->SetUser("u2", "Grace", "grace@example.org");

	const FSentryUser Second{"u2", "Grace", "grace@example.org"};
	EXPECT_EQ(Reporter.GetUser(), Second);
	ASSERT_NE(Manager->GetSentryUser(), nullptr);
	EXPECT_EQ(Manager->GetSentryUser()->GetRecord(), Second);
	EXPECT_NE(Manager->GetSentryUser(), FirstRecord) << "each report makes a new record";
	EXPECT_EQ(Manager->GetSentryUser()->GetOuter(), Manager);
	ASSERT_TRUE(First.has_value());
	EXPECT_EQ(Reporter.FindGameData("__sentry"), UBFSentryManager::MakeCrashContextText(UBFSentryManager::GetBuildTags(), Second));
	EXPECT_NE(Reporter.FindGameData("__sentry"), First);
	// The tags have been sent twice by now, and an unchanged count shows that resending replaces
	// them instead of adding duplicates.
	EXPECT_EQ(Reporter.GetTags().size(), TagCount);
	EXPECT_GE(TagCount, 2u);
}
}
