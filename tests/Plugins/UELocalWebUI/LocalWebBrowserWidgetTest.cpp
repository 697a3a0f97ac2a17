// The browser widget without a browser: the page URL, the frame rate and the hit-test timer, what
// it does with no view, window commands, the radial menu's input modes, focus reports and the
// page-loaded event.
#include "BrowserWidgetTestFixture.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/ScreenResolution.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/ObjectGlobals.h"

namespace
{
	// Replaces the process-wide command line for one scope. The destructor puts the old one back,
	// also when an assertion leaves the test early.
	class FScopedCommandLine
	{
	public:
		explicit FScopedCommandLine(const std::string& CommandLine)
			: Previous(FCommandLine::Get())
		{
			// Previous already holds the old text here, since member initializers run before the
			// constructor's body.
			FCommandLine::Set(CommandLine);
		}
		~FScopedCommandLine() { FCommandLine::Set(Previous); }

	private:
		std::string Previous;
	};

	// Does the same for the static server address, which all browser widgets share.
	class FScopedServerUrl
	{
	public:
		explicit FScopedServerUrl(const std::string& Url)
			: Previous(ULocalWebBrowserWidget::LocalServerUrl)
		{
			ULocalWebBrowserWidget::LocalServerUrl = Url;
		}
		~FScopedServerUrl() { ULocalWebBrowserWidget::LocalServerUrl = Previous; }

	private:
		std::string Previous;
	};

	// Turns a JSON literal into the argument list a page report arrives with. A fatal assertion
	// needs a void function, so a bad literal is only recorded as a failure and the test goes on.
	FJsonValueArrayType Arguments(const std::string& Json)
	{
		FJsonValueArrayType Array;
		EXPECT_TRUE(FJsonSerializer::Deserialize(Json, Array)) << Json;
		return Array;
	}

	TEST_F(FBrowserWidgetTest, ComposesThePageUrlFromTheSwitchesAndTheLocalServer)
	{
		struct FCase
		{
			const char* Name;
			const char* CommandLine;
			const char* ServerUrl;
			std::string Expected;
		};
		const std::string Hosted = ULocalWebBrowserWidget::HostedUiUrl;
		// The rows show that switch names match in either case, that quotes around a value are
		// removed, and that -basewsurl wins over the local server's address. With neither address
		// the parameter is still there, with an empty value.
		const FCase Cases[] = {
			{"no switches", "Brackenfold -log", "ws://127.0.0.1:41234", Hosted + "?crdt_websocket_url=ws://127.0.0.1:41234"},
			{"both switches", "Brackenfold -WebUIURL=http://localhost:5173 -basewsurl=ws://relay.example:9000/doc", "ws://127.0.0.1:41234",
				"http://localhost:5173?crdt_websocket_url=ws://relay.example:9000/doc"},
			{"a base with a query", "-webuiurl=\"http://localhost:5173/app?theme=dark\"", "ws://127.0.0.1:1",
				"http://localhost:5173/app?theme=dark?crdt_websocket_url=ws://127.0.0.1:1"},
			{"no server yet", "", "", Hosted + "?crdt_websocket_url="},
		};
		for (const FCase& Case : Cases)
		{
			// Both guards end with each pass of the loop, so no row sees the switches of the one
			// before.
			FScopedCommandLine CommandLine(Case.CommandLine);
			FScopedServerUrl ServerUrl(Case.ServerUrl);
			EXPECT_EQ(Widget->GetInitialUrl(), Case.Expected) << Case.Name;
		}
	}

	TEST_F(FBrowserWidgetTest, TheFrameRateSetsTheHitTestTimer)
	{
		struct FCase
		{
			const char* Name;
			bool bDynamic;
			int32 Target;
			FScreenResolutionArray Modes;
			int32 Expected;
		};
		// With a dynamic rate the target is ignored: modes of 60, 144 and 120 give 144, whatever
		// their resolution, and an empty list gives 60 and not the target of 30. With a fixed rate
		// the modes are ignored.
		const FCase Cases[] = {
			{"the display's highest refresh rate", true, 60, {{1920, 1080, 60}, {1920, 1080, 144}, {1280, 720, 120}}, 144},
			{"no display modes", true, 30, {}, 60},
			{"a fixed rate", false, 30, {{1920, 1080, 144}}, 30},
			{"a fixed rate of 0", false, 0, {}, 0},
		};
		for (const FCase& Case : Cases)
		{
			// The list must be in place before Build, which is where the rate is worked out.
			RHISetAvailableResolutions(Case.Modes);
			UTestBrowserWidget* Built = NewObject<UTestBrowserWidget>(Loop.GetWorld());
			Built->bUseDynamicFramerate = Case.bDynamic;
			Built->TargetFramerate = Case.Target;
			const std::shared_ptr<SWidget> Content = Built->Build();
			EXPECT_EQ(Built->EffectiveFramerate, Case.Expected) << Case.Name;
			// The rate the widget keeps is also the one it hands to CreateView, where the test
			// widget recorded it.
			EXPECT_EQ(Built->ViewFrameRate, Case.Expected) << Case.Name;
			EXPECT_EQ(Content, Built->GetWebBrowserWidget()) << Case.Name;
			FTimerManager& Timers = Loop.GetWorld()->GetTimerManager();
			// The timer's interval is the inverse of the rate, about 6.9 ms at 144. A rate of 0
			// has no interval, so no timer may be started.
			if (Case.Expected > 0)
			{
				EXPECT_TRUE(Timers.IsTimerActive(Built->PickTimerHandle)) << Case.Name;
				EXPECT_FLOAT_EQ(Timers.GetTimerRate(Built->PickTimerHandle), 1.0f / Case.Expected) << Case.Name;
			}
			else
			{
				EXPECT_FALSE(Timers.IsTimerActive(Built->PickTimerHandle)) << Case.Name;
				EXPECT_EQ(Built->GetWebBrowserWidget()->GetBrowserView()->GetVisibility(), EVisibility::Visible)
					<< "without the timer the view keeps taking all input";
			}
			// The world's timer manager outlives the row, so the row's timer is taken out before
			// the next widget is built.
			Timers.ClearTimer(Built->PickTimerHandle);
		}
		// The list is process-wide and would otherwise set the frame rate of later tests.
		RHISetAvailableResolutions({});
	}

	TEST_F(FBrowserWidgetTest, WithoutAViewNothingHappensButTheLoadedUrlIsKept)
	{
		// Must come before Build, because CreateView reads it there.
		Widget->bWithView = false;
		EXPECT_EQ(Widget->Build(), nullptr);
		UObject* Bound = NewObject<UObject>();
		Widget->BindUObject("bfutil", Bound, true);
		Widget->UnbindUObject("bfutil", Bound, true);
		Widget->ExecuteJavascript("window.ue.bfutil.flushcommandqueue()");
		// The reload has to come before the first load: LoadedUrl is still empty here, so a change
		// would show. Once LoadInitialUrl has stored the address, the two could not be told apart.
		Widget->ReloadInitialUrl();
		EXPECT_EQ(Widget->LoadedUrl, "") << "a reload without a view does nothing at all";
		Widget->LoadInitialUrl();
		EXPECT_EQ(Widget->LoadedUrl, Widget->GetInitialUrl());

		// The main window does exist. The widget reaches a window only through its view, so the
		// commands below must leave this one alone.
		const std::shared_ptr<SWindow> Window = Loop.GetMainWindow();
		Widget->ToggleMaximizeWindow();
		Widget->MinimizeWindow();
		Widget->CloseWindow();
		Widget->FocusBrowser();
		// With a view, a report like this moves the user's focus to the page; without one the
		// focus must stay empty.
		Widget->HandleFocusedNodeChanged(Arguments(R"(["element","input",true,"",0,0,10,10])"));
		EXPECT_FALSE(Window->IsWindowMaximized() || Window->IsWindowMinimized() || Window->IsDestroyed());
		EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), nullptr);
	}

	TEST_F(FBrowserWidgetTest, WindowCommandsActOnTheWindowThatHoldsTheBrowser)
	{
		Widget->Build();
		const std::shared_ptr<SWindow> Window = Loop.GetMainWindow();
		// The inert view still knows its window, and all the commands below depend on that link.
		ASSERT_EQ(Widget->GetWebBrowserWidget()->GetParentWindow(), Window);

		Widget->ToggleMaximizeWindow();
		EXPECT_TRUE(Window->IsWindowMaximized());
		Widget->ToggleMaximizeWindow();
		EXPECT_FALSE(Window->IsWindowMaximized());

		// Full screen and maximized together, so that a single toggle has to undo both.
		Window->SetWindowMode(EWindowMode::WindowedFullscreen);
		Window->Maximize();
		Widget->ToggleMaximizeWindow();
		EXPECT_EQ(Window->GetWindowMode(), EWindowMode::Windowed);
		EXPECT_FALSE(Window->IsWindowMaximized()) << "windowed full screen goes back to a restored window";

		Widget->MinimizeWindow();
		EXPECT_TRUE(Window->IsWindowMinimized());

		// Comes last because it destroys the window the other commands act on.
		Widget->CloseWindow();
		EXPECT_TRUE(Window->IsDestroyed());
		EXPECT_TRUE(Loop.IsExitRequested()) << "closing the main window ends the application";
	}

	TEST_F(FBrowserWidgetTest, TheRadialMenuKeepsThePageHitTestableWhileShown)
	{
		Widget->Build();
		const std::shared_ptr<SWebBrowserView> View = Widget->GetWebBrowserWidget()->GetBrowserView();
		APlayerController* Player = Loop.GetWorld()->GetFirstPlayerController();
		ASSERT_NE(Player, nullptr);

		// Shows first that the view does follow this call, so the refusal while the menu is shown
		// means something.
		Widget->SetBrowserHitTestable(false);
		EXPECT_EQ(View->GetVisibility(), EVisibility::HitTestInvisible);
		// Acts in three ways: it sets the flag, makes the view Visible at once, and gives the
		// player's input to the UI alone.
		Widget->HandleRadialMenuShown();
		EXPECT_TRUE(Widget->bRadialMenuShown);
		EXPECT_EQ(View->GetVisibility(), EVisibility::Visible);
		Widget->SetBrowserHitTestable(false);
		EXPECT_EQ(View->GetVisibility(), EVisibility::Visible) << "whatever the pixel under the cursor";
		EXPECT_EQ(Player->GetInputMode(), EInputMode::UIOnly);

		// Clears the flag and changes the input mode but leaves the visibility alone. Only the
		// next SetBrowserHitTestable call turns the view to HitTestInvisible again.
		Widget->HandleRadialMenuHidden();
		EXPECT_FALSE(Widget->bRadialMenuShown);
		EXPECT_EQ(View->GetVisibility(), EVisibility::Visible) << "left to the next hit-test step";
		Widget->SetBrowserHitTestable(false);
		EXPECT_EQ(View->GetVisibility(), EVisibility::HitTestInvisible);
		EXPECT_EQ(Player->GetInputMode(), EInputMode::GameAndUI);
	}

	TEST_F(FBrowserWidgetTest, FocusReportsDecideWhetherKeysStopAtThePage)
	{
		Widget->Build();
		const std::shared_ptr<SWebBrowserUltra> View = Widget->GetWebBrowserWidget();
		const FKeyEvent KeyA{FKey("A"), "a"};
		struct FCase
		{
			const char* Name;
			// A full report has eight entries: a kind, a tag, whether the node takes typing, a
			// text and four whole numbers. The single entry "none" is also valid and means that
			// nothing has focus.
			std::string Report;
			// The malformed rows expect true because a report that does not fit is ignored and the
			// state of the first row stays. Two of them carry false as their flag, so accepting
			// them would show.
			bool bFocusedAfter;
		};
		// Each row starts from the state the row before left.
		const FCase Cases[] = {
			{"an editable node", R"(["element","input",true,"query",10,10,100,20])", true},
			{"seven entries", R"(["element","input",false,"query",10,10,100])", true},
			{"a number for the flag", R"(["element","input",0,"query",10,10,100,20])", true},
			{"a fraction for an integer", R"(["element","input",false,"query",10.5,10,100,20])", true},
			{"one number", R"([3])", true},
			{"nothing focused", R"(["none"])", false},
			{"a node that takes no typing", R"(["element","button",false,"",0,0,10,10])", false},
			{"an editable node again", R"(["element","textarea",true,"notes",0,0,10,10])", true},
			{"a node that takes no typing again", R"(["element","div",false,"",0,0,10,10])", false},
		};
		for (const FCase& Case : Cases)
		{
			// Drops any focus the row before has given, so the result comes from this row's report
			// and the kept flag.
			FSlateApplication::Get().ClearUserFocus(0);
			Widget->HandleFocusedNodeChanged(Arguments(Case.Report));
			EXPECT_EQ(Widget->bEditableElementFocused, Case.bFocusedAfter) << Case.Name;
			// A handled key stops at the page; one that is not handled is left for the game.
			EXPECT_EQ(View->OnKeyDown(FGeometry(), KeyA).IsEventHandled(), Case.bFocusedAfter) << Case.Name;
		}
		// The last row left the flag off, so this report has to turn it on again and move the
		// focus as well.
		Widget->HandleFocusedNodeChanged(Arguments(R"(["element","input",true,"query",10,10,100,20])"));
		EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), View->GetBrowserView()) << "an editable node focuses the page";
	}

	TEST_F(FBrowserWidgetTest, EveryPageLoadIsAnnouncedToTheProcess)
	{
		Widget->Build();
		std::vector<std::string> Loaded;
		// The event belongs to the class and outlives the test, while the lambda refers to a
		// local. It must be removed before the test returns.
		const FDelegateHandle Subscription =
			ULocalWebBrowserWidget::GetWebUiLoadedEvent().AddLambda([&](const std::string& Url) { Loaded.push_back(Url); });
		int32 DevTools = 0;
		Widget->OnDevToolsRequested.AddLambda([&] { ++DevTools; });
		// Called twice to show that each load is announced, not just the first.
		Widget->GetWebBrowserWidget()->HandleLoadCompleted();
		Widget->GetWebBrowserWidget()->HandleLoadCompleted();
		// A pop-up request for the developer tools reaches the widget's own event through the
		// view.
		Widget->GetWebBrowserWidget()->HandleBeforePopup(SWebBrowserUltra::DevToolsUrl, "");
		ULocalWebBrowserWidget::GetWebUiLoadedEvent().Remove(Subscription);
		EXPECT_EQ(Loaded, (std::vector<std::string>{"", ""})) << "the view's URL, empty without a browser";
		EXPECT_EQ(DevTools, 1);
	}
} // namespace
