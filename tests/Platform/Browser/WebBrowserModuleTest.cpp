// The "WebBrowser" module hands out one browser and shuts it down when it is unloaded.
#include "Platform/Browser/WebBrowserModule.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

TEST(WebBrowserModuleTest, OneBrowserPerProgramShutDownWithTheModule)
{
	FWebBrowserModule& Module = FWebBrowserModule::Get();
	EXPECT_EQ(&Module, &FWebBrowserModule::Get());
	const std::shared_ptr<FWebBrowserSingleton> Browser = Module.GetSingleton();
	EXPECT_EQ(Browser, Module.GetSingleton());
	ASSERT_TRUE(Browser->EnsureStarted());
	const int Pid = Browser->GetBrowserPid();

	EXPECT_TRUE(FModuleManager::Get().UnloadModule("WebBrowser"));
	EXPECT_FALSE(Browser->IsRunning());
	EXPECT_TRUE(kill(Pid, 0) != 0 && errno == ESRCH) << "the browser child is reaped";
}
