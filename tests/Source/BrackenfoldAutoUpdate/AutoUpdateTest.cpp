#include "Source/BrackenfoldAutoUpdate/BrackenfoldAutoUpdateModule.h"

#include "Source/Brackenfold/Utils/BFBuildInfo.h"

#include "Plugins/UESparkle/UESparkle.h"
#include "Plugins/UESparkle/RecordingWinSparkle.h"

#include <gtest/gtest.h>

TEST(AutoUpdate, ModuleRegistersChecksOnRequestAndCleansUp)
{
	auto Library = std::make_shared<FRecordingWinSparkleLibrary>();
	FRecordingWinSparkleLoader Loader(Library);
	TScopedDesktopService<IWinSparkleLoader> Scope(Loader);

	FBrackenfoldAutoUpdateModule Module;
	Module.StartupModule();
	EXPECT_TRUE(UESparkle::IsWinSparkleLoaded());
	Module.CheckForUpdatesWithUI();
	Module.ShutdownModule();
	EXPECT_FALSE(UESparkle::IsWinSparkleLoaded());
	// Asked again after shutdown; the expected list holds a single check, so this one must not
	// arrive.
	Module.CheckForUpdatesWithUI();

	// The order matters: WinSparkle takes its details and feed address before init.
	const std::vector<std::string> Expected = {
		"set_app_details Korvexal Korvexal " + BFBuildInfo::GetGitTag(),
		"set_appcast_url " + FBrackenfoldAutoUpdateModule::GetUpdateFeedUrl(),
		"init",
		"check_update_with_ui",
		"cleanup",
	};
	EXPECT_EQ(Library->GetCalls(), Expected) << "nothing reaches the library after clean-up";
	ASSERT_EQ(Loader.GetLoadedPaths().size(), 1u);
	EXPECT_TRUE(Loader.GetLoadedPaths()[0].ends_with("/ThirdParty/Win64/WinSparkle.dll")) << Loader.GetLoadedPaths()[0];
	EXPECT_TRUE(FBrackenfoldAutoUpdateModule::GetUpdateFeedUrl().ends_with("appcast.xml"));
}

// A library that fails to load replaces whatever an earlier load left in the handle, and no call
// reaches that earlier library afterwards.
TEST(AutoUpdate, MissingLibraryMakesEveryCallDoNothing)
{
	auto Earlier = std::make_shared<FRecordingWinSparkleLibrary>();
	{
		FRecordingWinSparkleLoader EarlierLoader(Earlier);
		TScopedDesktopService<IWinSparkleLoader> Scope(EarlierLoader);
		UESparkle::LoadWinSparkle();
		ASSERT_TRUE(UESparkle::IsWinSparkleLoaded());
	}

	// A null library makes the load fail.
	FRecordingWinSparkleLoader Loader(nullptr);
	TScopedDesktopService<IWinSparkleLoader> Scope(Loader);
	FBrackenfoldAutoUpdateModule Module;
	Module.StartupModule();
	EXPECT_FALSE(UESparkle::IsWinSparkleLoaded());
	Module.CheckForUpdatesWithUI();
	Module.ShutdownModule();
	// One attempt only: the later calls do not try to load again.
	EXPECT_EQ(Loader.GetLoadedPaths().size(), 1u);
	EXPECT_EQ(Earlier->GetCalls(), std::vector<std::string>{});
}

TEST(AutoUpdate, FeedThatIsNotHttpsRegistersNothing)
{
	auto Library = std::make_shared<FRecordingWinSparkleLibrary>();
	FRecordingWinSparkleLoader Loader(Library);
	TScopedDesktopService<IWinSparkleLoader> Scope(Loader);
	for (const char* Feed : {"http://updates.example.com/appcast.xml", "file:///tmp/appcast.xml", ""})
	{
		// Captured afresh for each feed, so each must produce its own message.
		testing::internal::CaptureStderr();
		FBrackenfoldAutoUpdateModule::RegisterWithUpdateFramework(Feed);
		EXPECT_NE(testing::internal::GetCapturedStderr().find("no HTTPS address"), std::string::npos) << Feed;
	}
	UESparkle::CheckUpdateWithUI();
	// A refused feed stops before the loader is even asked.
	EXPECT_TRUE(Loader.GetLoadedPaths().empty());
	EXPECT_TRUE(Library->GetCalls().empty());
}
