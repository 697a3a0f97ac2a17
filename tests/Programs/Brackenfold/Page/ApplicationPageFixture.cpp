/*
 * Runs the whole application inside a test and drives it frame by frame, with helpers that wait
 * for the browser, run script in the page and send mouse input. A test may set a command line
 * first, then starts the application; TearDown undoes both. Waiting is done by ticking the loop,
 * because the browser's answers arrive while frames run. The helpers reach the page through the
 * player controller's state machine, so they need a started application.
 */
#include "ApplicationPageFixture.h"

#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/Slate/Geometry.h"
#include "Platform/Framework/World/World.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"
#include "Programs/Brackenfold/ApplicationLoop.h"
#include "Programs/Brackenfold/ApplicationModules.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFApplicationGameInstance.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"

#include <chrono>
#include <optional>
#include <thread>

namespace
{
	// Real time, not the test clock, and applied to each wait separately.
	constexpr auto Patience = std::chrono::seconds(60);
}

void FApplicationPageTest::UseCommandLine(const std::string& CommandLine)
{
	// The old values are saved for TearDown. A second call in one test would save the first call's
	// command line instead of the original.
	PreviousCommandLine = FCommandLine::Get();
	PreviousHostedUiUrl = ULocalWebBrowserWidget::HostedUiUrl;
	bCommandLineSet = true;
	FCommandLine::Set(CommandLine);
}

bool FApplicationPageTest::StartApplication()
{
	// Subscribed before anything starts, so that a page loaded during startup is recorded too.
	LoadedSubscription =
		ULocalWebBrowserWidget::GetWebUiLoadedEvent().AddLambda([this](const std::string& Url) { LoadedUrls.push_back(Url); });

	FModuleManager& Modules = FModuleManager::Get();
	// Once per process: the table stays registered after its modules stop.
	if (!Modules.IsModuleRegistered("BrackenfoldFeatureFlags"))
	{
		Modules.RegisterStaticModules(GetApplicationModules());
	}
	Modules.StartupModulesAtLaunch();
	// Set before the loop starts, so TearDown also cleans up when StartApplication returns false.
	bStarted = true;
	FEngineLoopSettings Settings = MakeApplicationLoopSettings(bRealClock ? nullptr : &Clock);
	Settings.GameInstanceClass = UBFApplicationGameInstance::StaticClass();
	// The leading colons pick the free function; without them the member of the same name would
	// hide it.
	if (!::StartApplication(Loop, Settings))
	{
		return false;
	}
	Window()->GetViewport()->SetCachedGeometry(FGeometry::MakeRoot(FVector2f(Width, Height), FVector2f(0, 0)));
	return true;
}

void FApplicationPageTest::TearDown()
{
	if (bStarted)
	{
		// The loop ends while its modules are still loaded. The subscription goes last and must
		// go, because its lambda holds this fixture's address.
		Loop.Exit();
		FModuleManager::Get().UnloadModulesAtShutdown();
		ULocalWebBrowserWidget::GetWebUiLoadedEvent().Remove(LoadedSubscription);
	}
	if (bCommandLineSet)
	{
		ULocalWebBrowserWidget::HostedUiUrl = PreviousHostedUiUrl;
		FCommandLine::Set(PreviousCommandLine);
	}
}

void FApplicationPageTest::TickFrames(int32 Count)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		Clock.Advance(1.0 / 60.0);
		Loop.Tick();
	}
}

bool FApplicationPageTest::TickUntil(const std::function<bool()>& Done)
{
	// The deadline runs on the steady clock while the application's clock moves 1/60 second a
	// frame, so a slow browser cannot be timed out by fast ticking. A condition that already holds
	// returns true without a frame.
	const auto Deadline = std::chrono::steady_clock::now() + Patience;
	while (!Done())
	{
		if (std::chrono::steady_clock::now() > Deadline)
		{
			return false;
		}
		Clock.Advance(1.0 / 60.0);
		Loop.Tick();
		// The browser answers in its own time; the frames need not outrun it.
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	return true;
}

std::shared_ptr<FJsonValue> FApplicationPageTest::Evaluate(const std::string& Script)
{
	// The callback shares ownership of the answer. If the wait times out and the browser replies
	// later, it writes to live memory instead of a finished stack frame.
	auto Answer = std::make_shared<std::optional<FBrowserEvaluation>>();
	View()->GetBrowserView()->GetBrowserWindow()->Evaluate(Script, [Answer](const FBrowserEvaluation& Evaluation) { *Answer = Evaluation; });
	EXPECT_TRUE(TickUntil([&] { return Answer->has_value(); })) << Script;
	if (!Answer->has_value())
	{
		return nullptr;
	}
	// A script error fails the test but still returns the value; null is certain only on a
	// timeout.
	EXPECT_TRUE((*Answer)->bSuccess) << Script << ": " << (*Answer)->Error;
	return (*Answer)->Value;
}

bool FApplicationPageTest::TickUntilPage(const std::string& Script)
{
	const auto Deadline = std::chrono::steady_clock::now() + Patience;
	for (;;)
	{
		// Boolean() turns any result into true or false, so a script may simply name an element it
		// waits for. A null answer gives up at once, and an evaluation begun just before the
		// deadline can add its own 60 seconds.
		const std::shared_ptr<FJsonValue> Value = Evaluate("Boolean(" + Script + ")");
		if (Value != nullptr && Value->AsBool())
		{
			return true;
		}
		if (Value == nullptr || std::chrono::steady_clock::now() > Deadline)
		{
			return false;
		}
		TickFrames(5);
	}
}

void FApplicationPageTest::RestAt(FWebViewportInputRouter& Router, FVector2D Position, EVisibility Expected)
{
	Router.MouseMove(Position);
	// The view's visibility follows the mouse only after some frames, so a test should rest at a
	// point before it clicks there.
	EXPECT_TRUE(TickUntil([&] { return View()->GetBrowserView()->GetVisibility() == Expected; })) << "at " << Position.X << ", " << Position.Y;
}

EWebInputTarget FApplicationPageTest::Click(FWebViewportInputRouter& Router, FVector2D Position)
{
	const EWebInputTarget Down = Router.MouseButtonDown(Position, EKeys::LeftMouseButton);
	const EWebInputTarget Up = Router.MouseButtonUp(Position, EKeys::LeftMouseButton);
	// Press and release must reach the same target, which makes the one returned value stand for
	// both.
	EXPECT_EQ(Down, Up);
	return Down;
}

ABFPlayerControllerV2* FApplicationPageTest::Controller() const { return FindApplicationController(Loop); }

ULocalWebBrowserWidget* FApplicationPageTest::BrowserWidget() const
{
	// Each link of the chain may still be null early in startup, so the result is null until the
	// full screen UI has its browser widget.
	ABFPlayerControllerV2* Player = Controller();
	const UUIFSM* Machine = Player != nullptr && Player->FSMComponent != nullptr ? Cast<UUIFSM>(Player->FSMComponent->FSM) : nullptr;
	const UBFEmbedWebWidget* Embed = Machine != nullptr ? Machine->FullScreenUI.Get() : nullptr;
	return Embed != nullptr ? Embed->BrowserWidget.Get() : nullptr;
}

std::shared_ptr<SWebBrowserUltra> FApplicationPageTest::View() const
{
	const ULocalWebBrowserWidget* Widget = BrowserWidget();
	return Widget != nullptr ? Widget->GetWebBrowserWidget() : nullptr;
}
