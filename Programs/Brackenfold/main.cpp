// The application executable: starts the modules, runs the engine loop with the application's
// world and a default project until asked to stop, rendering it offscreen ("-renderpng=DIR" writes
// every frame as DIR/frame-NNNNNN.png), then shuts the modules down in reverse order.
#include "Programs/Brackenfold/ApplicationLoop.h"
#include "Programs/Brackenfold/ApplicationModules.h"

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

	FModuleManager& Modules = FModuleManager::Get();
	Modules.RegisterStaticModules(GetApplicationModules());
	Modules.StartupModulesAtLaunch();

	// "-frames=N" ends the loop after N frames; without it the loop runs until a signal.
	int64 FramesToRun = -1;
	FParse::Value(FCommandLine::Get(), "-frames=", FramesToRun);
	FSceneRendererSettings RenderSettings;
	// Frames are read back only to be written.
	RenderSettings.bKeepFrames = false;
	if (FParse::Value(FCommandLine::Get(), "-renderpng=", RenderSettings.PngDirectory) && !RenderSettings.PngDirectory.empty())
	{
		std::error_code Error;
		std::filesystem::create_directories(RenderSettings.PngDirectory, Error);
		if (Error)
		{
			std::fprintf(stderr, "The frame directory %s cannot be made: %s\n", RenderSettings.PngDirectory.c_str(), Error.message().c_str());
		}
	}
	{
		// Without a device it says so once; the frames still gather and hand over their lines.
		FSceneRenderer Renderer(RenderSettings);
		IGameRenderer::Set(&Renderer);
		FEngineLoop Loop;
		if (StartApplication(Loop, MakeApplicationLoopSettings()))
		{
			// A run with start-up screens plays the splash, which ticks the loop until start-up ends.
			if (FPreLoadScreenManager* PreLoadScreens = FPreLoadScreenManager::Get())
			{
				PreLoadScreens->PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen);
			}
			RunApplicationFrames(Loop, FramesToRun, GExitRequested);
		}
		Renderer.Flush();
		IGameRenderer::Set(nullptr);
		Loop.Exit();
	}

	Modules.UnloadModulesAtShutdown();
	return 0;
}
