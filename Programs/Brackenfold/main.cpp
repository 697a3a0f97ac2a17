// The application executable: starts the modules, runs the engine loop with the application's
// world and a default project until asked to stop, then shuts the modules down in reverse order.
// "-render" draws every frame offscreen; "-renderpng=DIR" does and writes each as
// DIR/frame-NNNNNN.png. "-help" lists the flags; an unknown flag is named on stderr and ignored.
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

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace
{
	std::atomic<bool> GExitRequested{false};

	// A flag the program reads: its form on the command line, and what it does.
	struct FProgramFlag
	{
		const char* Form;
		const char* Meaning;
	};

	constexpr FProgramFlag ProgramFlags[] = {
		{"-help, --help", "print these flags and exit"},
		{"-frames=N", "end after N frames (without it: run until SIGINT, SIGTERM or SIGHUP)"},
		{"-render", "render every frame offscreen"},
		{"-renderpng=DIR", "render every frame and write it as DIR/frame-NNNNNN.png"},
		{"-webuiurl=URL", "load this page in the browser instead of the shipped one"},
		{"-vellhostport=PORT", "start the collaboration relay on this port of 127.0.0.1"},
		{"-featuregroup=NAME", "turn on the feature flags of a group (inprogress, ...)"},
		{"-enablefeatures=A,B", "turn these feature flags on"},
		{"-disablefeatures=A,B", "turn these feature flags off"},
		{"-internal", "turn on the internal feature flags"},
		{"-splash", "show the start-up splash"},
		{"-nullrhi", "run without a graphics device"},
		{"-suicidemode", "crash on the first select release (crash reporting check)"},
		{"-killmygpu", "ask the console for a GPU crash on the first select release"},
	};

	void PrintHelp()
	{
		std::printf("Usage: Brackenfold [flags]\n");
		for (const FProgramFlag& Flag : ProgramFlags)
		{
			std::printf("  %-22s %s\n", Flag.Form, Flag.Meaning);
		}
	}

	bool IsHelpFlag(std::string_view Arg) { return Arg == "-help" || Arg == "--help"; }

	// The flag's name as the table spells it: up to its "=", without a value placeholder.
	bool IsKnownFlag(std::string_view Arg)
	{
		if (IsHelpFlag(Arg))
		{
			return true;
		}
		const std::string_view Name = Arg.substr(0, Arg.find('=') == std::string_view::npos ? Arg.size() : Arg.find('=') + 1);
		for (const FProgramFlag& Flag : ProgramFlags)
		{
			const std::string_view Form(Flag.Form);
			const std::size_t Equals = Form.find('=');
			const std::string_view Known = Equals == std::string_view::npos ? Form : Form.substr(0, Equals + 1);
			if (Name.size() == Known.size() && std::equal(Name.begin(), Name.end(), Known.begin(), [](char A, char B) {
					return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B));
				}))
			{
				return true;
			}
		}
		return false;
	}

	// One warning line for each argument the program does not read; they are otherwise ignored.
	void WarnOfUnknownFlags(int ArgC, char** ArgV)
	{
		for (int Index = 1; Index < ArgC; ++Index)
		{
			if (!IsKnownFlag(ArgV[Index]))
			{
				std::fprintf(stderr, "Brackenfold: unknown flag %s is ignored (-help lists the flags)\n", ArgV[Index]);
			}
		}
	}

	void RequestExit(int) { GExitRequested = true; }
}

int main(int ArgC, char** ArgV)
{
	for (int Index = 1; Index < ArgC; ++Index)
	{
		if (IsHelpFlag(ArgV[Index]))
		{
			PrintHelp();
			return 0;
		}
	}
	WarnOfUnknownFlags(ArgC, ArgV);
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
	if (ShippedPage != nullptr)
	{
		// After the relay's line: the address a person opens to see the program's page.
		std::printf("Brackenfold - The page is served at: %s/\n", ShippedPage->GetOrigin().c_str());
		std::fflush(stdout);
	}

	// "-frames=N" ends the loop after N frames; without it the loop runs until a signal.
	int64 FramesToRun = -1;
	FParse::Value(FCommandLine::Get(), "-frames=", FramesToRun);
	FSceneRendererSettings RenderSettings;
	// Frames are read back only to be written.
	RenderSettings.bKeepFrames = false;
	const bool bWritePngFrames =
		FParse::Value(FCommandLine::Get(), "-renderpng=", RenderSettings.PngDirectory) && !RenderSettings.PngDirectory.empty();
	if (bWritePngFrames)
	{
		std::error_code Error;
		std::filesystem::create_directories(RenderSettings.PngDirectory, Error);
		if (Error)
		{
			std::fprintf(
				stderr, "The frame directory %s cannot be made: %s\n", RenderSettings.PngDirectory.c_str(), Error.message().c_str());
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
