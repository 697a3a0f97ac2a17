/*
 * Takes the splash module from start-up to the point where the main window is shown again, against
 * a real window, pre-load screen manager and ticker. Start-up moves the hidden window to the
 * splash rectangle; progress then feeds the widget, and reaching one ends the splash and puts the
 * window back, still hidden. From there the ticked frames decide when it appears: shortly after
 * the web page reports its load, or after a fixed number of frames without one. The command line,
 * manager, brushes, work area and ticker are shared by the whole process, so each test has to
 * leave them as the next one expects.
 */
#include "Source/BrackenfoldSplash/BFLaunchSplashScreen.h"
#include "Source/BrackenfoldSplash/BrackenfoldSplashModule.h"
#include "Source/BrackenfoldSplash/Slate/BFLaunchSplashScreenWidget.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/CoreGlobals.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreenManager.h"
#include "Platform/Framework/PreLoadScreen/PreLoadSettingsContainer.h"
#include "Platform/Framework/Tick/Ticker.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

namespace
{
// A main window at (100, 50), 1280 by 720, the pre-load screen manager over it, and the work area
// of a 1920 by 700 display, with the given command line.
class Splash : public ::testing::Test
{
protected:
	// The command line comes in as an argument because start-up runs inside this constructor: a
	// derived fixture could not change it afterwards.
	explicit Splash(std::string_view CommandLine = "-splash")
	{
		FCommandLine::Set(CommandLine);
		Window->ReshapeWindow(FVector2D(100.0, 50.0), FVector2D(1280.0, 720.0));
		FPreLoadScreenManager::Create(Window);
		FSlateApplication::Get().SetPreferredWorkArea(FSlateRect{0.0, 0.0, 1920.0, 700.0});
		// Start-up comes last because its outcome depends on everything above: the switches, the
		// manager's presence, the window's old rectangle and the work area.
		Module.StartupModule();
	}

	// The body runs before the members are destroyed, so the manager goes while the module and the
	// window still exist.
	~Splash() override
	{
		FPreLoadScreenManager::Destroy();
		FPreLoadSettingsContainer::Get().Reset();
		FSlateApplication::Get().SetPreferredWorkArea(FSlateRect{0.0, 0.0, 1920.0, 1080.0});
		FCommandLine::Set("");
	}

	// One engine frame as far as the transition sees it.
	static void Frame()
	{
		// The counter moves before the tick, so a ticker callback sees the new frame's number. It
		// is not reset between tests, so only differences count.
		++GFrameCounter;
		FTSTicker::GetCoreTicker().Tick(1.0f / 60.0f);
	}

	// Declared before the module, so the window is made first and destroyed last.
	const std::shared_ptr<SWindow> Window = std::make_shared<SWindow>();
	FBrackenfoldSplashModule Module;
};

TEST_F(Splash, CoversTheMiddleOfTheWorkAreaWhileStartUpRuns)
{
	ASSERT_NE(Module.GetSplashScreen(), nullptr);
	// The splash wants 768 by 768 and is cut to the 700 high work area. Centred, that gives (1920
	// - 768) / 2 = 576 across and 0 down.
	EXPECT_EQ(Module.GetSplashScreen()->GetSize(), FVector2D(768.0, 700.0)) << "the work area is lower than the splash";
	EXPECT_EQ(Module.GetSplashScreen()->GetPosition(), FVector2D(576.0, 0.0));
	EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(768.0, 700.0));
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(576.0, 0.0));
	EXPECT_FALSE(Window->IsVisible()) << "until the manager plays the splash";
	EXPECT_FALSE(Module.GetSplashScreen()->IsDone());

	Module.GetSplashScreen()->OnPlay(Window);
	EXPECT_TRUE(Window->IsVisible());
}

TEST(SplashRect, StaysInsideTheWorkArea)
{
	struct FCase
	{
		FSlateRect WorkArea;
		FVector2D Position;
		FVector2D Size;
	};
	// A full display, one whose origin is not zero, and one smaller than the splash. In the second
	// the centring offsets 576 and 156 are added to the corner (1920, 40), giving (2496, 196).
	const FCase Cases[] = {
		{{0.0, 0.0, 1920.0, 1080.0}, {576.0, 156.0}, {768.0, 768.0}},
		{{1920.0, 40.0, 3840.0, 1120.0}, {2496.0, 196.0}, {768.0, 768.0}},
		{{0.0, 0.0, 600.0, 500.0}, {0.0, 0.0}, {600.0, 500.0}},
	};
	for (const FCase& Case : Cases)
	{
		FVector2D Position;
		FVector2D Size;
		FBrackenfoldSplashModule::ComputeSplashRect(Case.WorkArea, Position, Size);
		EXPECT_EQ(Position, Case.Position) << Case.WorkArea.Left;
		EXPECT_EQ(Size, Case.Size) << Case.WorkArea.Left;
	}
}

TEST_F(Splash, ProgressIsClampedAndOneEndsTheSplash)
{
	const std::shared_ptr<SBFLaunchSplashScreenWidget> Widget = Module.GetSplashScreen()->GetSplashWidget();
	Module.SetProgress(-1.0f);
	EXPECT_EQ(Widget->GetProgress(), 0.0f);
	Module.SetProgress(0.5f, FText::FromString("Loading the project"));
	EXPECT_EQ(Widget->GetProgress(), 0.5f);
	EXPECT_EQ(Widget->GetText().ToString(), "Loading the project");
	EXPECT_FALSE(Module.IsFinishing());

	// Anything from one upwards ends the splash within this call, without a tick: the window is
	// already back at its old place, but hidden and at zero opacity until the transition shows it.
	Module.SetProgress(1.5f);
	EXPECT_EQ(Widget->GetProgress(), 1.0f);
	EXPECT_TRUE(Module.GetSplashScreen()->IsDone());
	EXPECT_TRUE(Module.IsFinishing());
	EXPECT_EQ(Widget->GetRenderOpacity(), 0.0f);
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(100.0, 50.0)) << "back where it was";
	EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(1280.0, 720.0));
	EXPECT_FALSE(Window->IsVisible());
	EXPECT_EQ(Window->GetRenderOpacity(), 0.0f);

	FPreLoadScreenManager::Get()->CleanUpResources();
	EXPECT_EQ(Module.GetSplashScreen(), nullptr) << "the manager's clean-up ends the module's hold";
	Module.SetProgress(0.2f);
	// No frame has been ticked, so the transition is still waiting, and a late progress value
	// neither restarts nor ends it.
	EXPECT_TRUE(Module.IsFinishing()) << "later calls do nothing";
}

TEST_F(Splash, TheWindowShowsSoonAfterThePageLoadsButOnlyForALoadAfterTheEnd)
{
	ULocalWebBrowserWidget::GetWebUiLoadedEvent().Broadcast(std::string("http://127.0.0.1:8080/?crdt_websocket_url="));
	// The pause outlasts the delay after a load. If the early load counted, the window would show
	// at the first frame after the end.
	std::this_thread::sleep_for(std::chrono::milliseconds(150));
	Module.SetProgress(1.0f);
	Frame();
	EXPECT_FALSE(Window->IsVisible()) << "a load before the end does not count";

	ULocalWebBrowserWidget::GetWebUiLoadedEvent().Broadcast(std::string("http://127.0.0.1:8080/?crdt_websocket_url="));
	Frame();
	EXPECT_FALSE(Window->IsVisible()) << "not at once";
	// The delay runs on the real clock, since the frames ticked here add up to only a few
	// sixtieths of a second. Being so few, they also rule out the frame limit as the cause.
	std::this_thread::sleep_for(std::chrono::milliseconds(150));
	Frame();
	EXPECT_TRUE(Window->IsVisible());
	EXPECT_EQ(Window->GetRenderOpacity(), 1.0f);
	EXPECT_FALSE(Module.IsFinishing());
	// The transition's ticker has to remove itself, or it would run on into the following tests.
	EXPECT_FALSE(FTSTicker::GetCoreTicker().HasTickers());
}

TEST_F(Splash, WithoutThePageTheWindowShowsAtTheSixtyFirstFrame)
{
	Module.SetProgress(1.0f);
	// Sixty frames pass with the window hidden, and the one after the loop shows it. The assertion
	// stops at the first early frame and prints its number.
	for (int32 Frames = 1; Frames <= 60; ++Frames)
	{
		Frame();
		ASSERT_FALSE(Window->IsVisible()) << Frames;
	}
	Frame();
	EXPECT_TRUE(Window->IsVisible());
	EXPECT_FALSE(FTSTicker::GetCoreTicker().HasTickers());
}

TEST_F(Splash, AMissingImageDrawsNothing)
{
	// Paint takes the time as an argument, so a moment two seconds ahead skips the fade-in without
	// sleeping.
	const double Later = FPlatformTime::Seconds() + 2.0;
	EXPECT_TRUE(Module.GetSplashScreen()->GetSplashWidget()->Paint(Later).empty()) << "no splash images in this tree";

	const std::filesystem::path Image = std::filesystem::temp_directory_path() / "BrackenfoldSplashTest.png";
	// The temporary stream closes at the end of this statement, so the file is complete before the
	// brush refers to it. Its content is plain text: the layer list depends on the file being
	// there, not on a picture that can be decoded.
	std::ofstream(Image) << "an image";
	FPreLoadSettingsContainer::Get().AddBrush(SBFLaunchSplashScreenWidget::BackgroundBrush, Image.string(), FVector2D(1000.0, 1000.0));
	const std::vector<SBFLaunchSplashScreenWidget::FLayer> Layers = Module.GetSplashScreen()->GetSplashWidget()->Paint(Later);
	ASSERT_EQ(Layers.size(), 1u);
	EXPECT_EQ(Layers[0].BrushName, SBFLaunchSplashScreenWidget::BackgroundBrush);
	EXPECT_EQ(Layers[0].Opacity, 1.0f) << "faded in after a second";
	std::filesystem::remove(Image);
}

// Without the switch, or with it but no renderer, no splash is shown.
class SplashSwitchedOff : public Splash, public ::testing::WithParamInterface<const char*>
{
protected:
	SplashSwitchedOff()
		: Splash(GetParam())
	{
	}
};

TEST_P(SplashSwitchedOff, NothingIsShownAndProgressDoesNothing)
{
	EXPECT_EQ(Module.GetSplashScreen(), nullptr);
	Module.SetProgress(1.0f);
	EXPECT_FALSE(Module.IsFinishing());
	EXPECT_EQ(Window->GetSizeInScreen(), FVector2D(1280.0, 720.0));
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(100.0, 50.0));
}

// No switch at all, the switch overruled by the missing renderer, and the missing renderer alone.
INSTANTIATE_TEST_SUITE_P(CommandLines, SplashSwitchedOff, ::testing::Values("", "-splash -nullrhi", "-nullrhi"));

TEST(SplashWithoutManager, HeadlessRunsShowNone)
{
	// The switch is given, but a plain test has no fixture to create the manager, and that alone
	// keeps the splash away. The command line has to be cleared by hand for the same reason.
	FCommandLine::Set("-splash");
	FBrackenfoldSplashModule Module;
	Module.StartupModule();
	EXPECT_EQ(Module.GetSplashScreen(), nullptr);
	FCommandLine::Set("");
}
}
