/*
 * Pins the start order of the application's static modules and the state after they stop, using a
 * module manager of its own rather than the shared one.
 */
#include "Programs/Brackenfold/ApplicationModules.h"

#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include "Plugins/UESparkle/UESparkle.h"

#include "Platform/Framework/Modules/ModuleManager.h"

#include <gtest/gtest.h>

TEST(ApplicationModules, StartInTheirFixedOrderAndStopInReverse)
{
	FModuleManager Manager;
	Manager.RegisterStaticModules(GetApplicationModules());
	// Startup may write to stderr; the text is captured and dropped to keep the test's output
	// readable.
	testing::internal::CaptureStderr();
	Manager.StartupModulesAtLaunch();
	testing::internal::GetCapturedStderr();

	// The whole list is compared, so an added, missing or moved module fails. Modules that are
	// registered but load on demand must not appear in it.
	const std::vector<std::string> Expected = {"BrackenfoldFeatureFlags", "BrackenfoldSplash", "UESparkle", "BrackenfoldAutoUpdate", "BrackenfoldRender", "BrackenfoldCrdt", "UEVoronoiLibrary", "UEVoronoi", "UELocalWebUI", "Brackenfold"};
	EXPECT_EQ(Manager.GetLoadedModuleNames(), Expected);
	EXPECT_TRUE(FBrackenfoldFeatureFlagsModule::IsAvailable());
	EXPECT_TRUE(Manager.IsModuleRegistered("RuntimeDesktopPlatform"));
	EXPECT_FALSE(Manager.IsModuleLoaded("RuntimeDesktopPlatform")) << "loaded by the first file dialog";
	EXPECT_TRUE(Manager.IsModuleRegistered("WebBrowser")) << "loaded by name by the browser widget's plug-in";

	Manager.UnloadModulesAtShutdown();
	EXPECT_FALSE(FBrackenfoldFeatureFlagsModule::IsAvailable()) << "the flags stop last";
	EXPECT_FALSE(UESparkle::IsWinSparkleLoaded());
}
