// The application executable: starts the modules, runs the engine loop with the application's
// world and a default project until asked to stop, then shuts the modules down in reverse order.
// "-render" draws every frame offscreen; "-renderpng=DIR" does and writes each as
// DIR/frame-NNNNNN.png.
#include "Programs/Brackenfold/ApplicationLoop.h"
#include "Programs/Brackenfold/ApplicationModules.h"
#include "Programs/Brackenfold/ShippedPage.h"

#include "Source/Brackenfold/BFApplicationGameInstance.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreenManager.h"
#include "Platform/Render/SceneRenderer.h"
#include "Platform/Tasks/GameThread.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
std::atomic<bool> GExitRequested{false};

void RequestExit(int)
{
	GExitRequested = true;
}
}

int main(int ArgC, char** ArgV)
{
	std::signal(SIGINT, RequestExit);
	std::signal(SIGTERM, RequestExit);
	// A closed terminal ends the program as a request to stop does, with the modules shut down.
	std::signal(SIGHUP, RequestExit);
	MarkCurrentThreadAsGameThread();
	FCommandLine::Set(FCommandLine::BuildFromArgV(ArgC, ArgV));
	FDebug::SetAssertionHandler(&BF::HandlePlatformAssertion);

	// Before the modules: the shared-state module lets the hosted UI's origin onto its relay.
	const std::unique_ptr<FLocalPageServer> ShippedPage = ServeShippedPage(BF_SHIPPED_PAGE_DIR);

	FModuleManager& Modules = FModuleManager::Get();
	Modules.RegisterStaticModules(GetApplicationModules());
	Modules.StartupModulesAtLaunch();

	// "-frames=N" ends the loop after N frames; without it the loop runs until a signal.
	int64 FramesToRun = -1;
	FParse::Value(FCommandLine::Get(), "-frames=", FramesToRun);
	FSceneRendererSettings RenderSettings;
	// Frames are read back only to be written.
	RenderSettings.bKeepFrames = false;
	const bool bWritePngFrames = FParse::Value(FCommandLine::Get(), "-renderpng=", RenderSettings.PngDirectory) && !RenderSettings.PngDirectory.empty();
	if (bWritePngFrames)
	{
		std::error_code Error;
		std::filesystem::create_directories(RenderSettings.PngDirectory, Error);
		if (Error)
		{
			std::fprintf(stderr, "The frame directory %s cannot be made: %s\n", RenderSettings.PngDirectory.c_str(), Error.message().c_str());
		}
	}
	{
		// Headless runs draw only when asked ("-render", or "-renderpng=DIR"); unrendered, the
		// frames still gather and hand over their lines. Without a device the renderer says so once.
		const bool bRender = bWritePngFrames || FParse::Param(FCommandLine::Get(), "render");
		const std::unique_ptr<FSceneRenderer> Renderer =
			bRender ? std::make_unique<FSceneRenderer>(RenderSettings) : std::make_unique<FSceneRenderer>(RenderSettings, nullptr);
		IGameRenderer::Set(Renderer.get());
		FEngineLoop Loop;
		// The program hosts the HTML application; the tests that start the application's world
		// run without it.
		FEngineLoopSettings Settings = MakeApplicationLoopSettings();
		Settings.GameInstanceClass = UBFApplicationGameInstance::StaticClass();
		if (StartApplication(Loop, Settings))
		{
			// A run with start-up screens plays the splash, which ticks the loop until start-up ends.
			if (FPreLoadScreenManager* PreLoadScreens = FPreLoadScreenManager::Get())
			{
				PreLoadScreens->PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen);
			}
			RunApplicationFrames(Loop, FramesToRun, GExitRequested);
		}
		Renderer->Flush();
		IGameRenderer::Set(nullptr);
		Loop.Exit();
	}

	Modules.UnloadModulesAtShutdown();
	return 0;
}
