/*
 * Lends the main window to the splash and then gives it back. StartupModule saves the window's
 * rectangle, reshapes and hides the window, and registers the splash screen; SetProgress passes
 * values on to the splash widget and calls Finish at 1. Finish restores the rectangle out of sight
 * and starts a ticker that shows the window once the page has settled or the frame limit has
 * passed. The ticker's handle is also the state: non-zero means the window is waiting, and
 * CloseTransition sets it back to zero.
 */
#include "Source/BrackenfoldSplash/BrackenfoldSplashModule.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/CoreGlobals.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreenManager.h"
#include "Platform/Framework/PreLoadScreen/PreLoadSettingsContainer.h"
#include "Platform/Framework/Tick/Ticker.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/BrackenfoldSplash/BFLaunchSplashScreen.h"
#include "Source/BrackenfoldSplash/Slate/BFLaunchSplashScreenWidget.h"

#include <algorithm>
#include <string>

IMPLEMENT_MODULE(FBrackenfoldSplashModule, BrackenfoldSplash)

namespace
{
// Frames the main window waits for the page after the splash ended.
constexpr uint64 MaxFramesWithoutPage = 60;
// After the page reports it has loaded, the window waits this long before it shows.
constexpr float PageSettleSeconds = 0.1f;

void PumpMessagesUnlessExiting()
{
	if (!IsEngineExitRequested())
	{
		FSlateApplication::Get().PumpMessages();
	}
}

// Without rendering there is nothing to show a splash on.
bool IsNullRenderer()
{
	return FParse::Param(FCommandLine::Get(), "nullrhi");
}

// The splash images live in the project's content folder.
std::string SplashImage(const char* File)
{
	return std::string("Content/Splash/") + File;
}
}

void FBrackenfoldSplashModule::ComputeSplashRect(const FSlateRect& WorkArea, FVector2D& OutPosition, FVector2D& OutSize)
{
	const FVector2D Area = WorkArea.GetSize();
	OutSize = FVector2D(std::min(SplashSide, Area.X), std::min(SplashSide, Area.Y));
	// A 1920 x 1040 work area at (0, 0) gives a 768 x 768 splash at (576, 136); a 1000 x 600 one
	// gives 768 x 600 at (116, 0).
	OutPosition = FVector2D(WorkArea.Left + std::max(0.0, (Area.X - OutSize.X) / 2.0), WorkArea.Top + std::max(0.0, (Area.Y - OutSize.Y) / 2.0));
}

void FBrackenfoldSplashModule::StartupModule()
{
	FPreLoadScreenManager* Manager = FPreLoadScreenManager::Get();
	if (!FParse::Param(FCommandLine::Get(), "splash") || IsNullRenderer() || Manager == nullptr)
	{
		return;
	}
	const std::shared_ptr<SWindow> Window = Manager->GetRenderWindow();
	if (Window == nullptr)
	{
		return;
	}
	// Read before the reshape below, because Finish puts the window back from these two values.
	SavedPosition = Window->GetPositionInScreen();
	SavedSize = Window->GetSizeInScreen();

	FVector2D Position;
	FVector2D Size;
	ComputeSplashRect(FSlateApplication::Get().GetPreferredWorkArea(), Position, Size);
	Window->ReshapeWindow(Position, Size);
	Window->HideWindow();
	PumpMessagesUnlessExiting();

	FPreLoadSettingsContainer& Settings = FPreLoadSettingsContainer::Get();
	Settings.SetShouldLoadBrushes(true);
	const FVector2D BrushSize(1000.0, 1000.0);
	Settings.AddBrush(SBFLaunchSplashScreenWidget::BackgroundBrush, SplashImage("Splash_Image.png"), BrushSize);
	Settings.AddBrush(SBFLaunchSplashScreenWidget::LogoBrush, SplashImage("Splash_Mark.png"), BrushSize);
	Settings.AddBrush(SBFLaunchSplashScreenWidget::LogoHighlightBrush, SplashImage("Splash_Glow.png"), BrushSize);

	SplashScreen = std::make_shared<FBFLaunchSplashScreen>(Position, Size);
	SplashScreen->Init();
	Manager->RegisterPreLoadScreen(SplashScreen);
	// Releasing the screen turns later SetProgress calls into no-ops. A transition that is already
	// running goes on, since its ticker does not use SplashScreen. The lambda holds this, so the
	// destructor has to remove it.
	CleanUpSubscription = Manager->OnPreLoadScreenManagerCleanUp.AddLambda([this]() {
		SplashScreen.reset();
		ShutdownModule();
	});
}

FBrackenfoldSplashModule::~FBrackenfoldSplashModule()
{
	// A module unloaded while the window still waits for the page leaves no callback behind.
	if (IsFinishing())
	{
		CloseTransition();
	}
	if (FPreLoadScreenManager* Manager = FPreLoadScreenManager::Get())
	{
		Manager->OnPreLoadScreenManagerCleanUp.Remove(CleanUpSubscription);
	}
}

void FBrackenfoldSplashModule::SetProgress(float Progress, std::optional<FText> Text)
{
	if (SplashScreen == nullptr || SplashScreen->GetSplashWidget() == nullptr)
	{
		return;
	}
	const float Clamped = std::clamp(Progress, 0.0f, 1.0f);
	SplashScreen->GetSplashWidget()->SetProgress(Clamped);
	// The exact comparison works because of the clamp: 1.2 becomes 1.0f and ends the splash, while
	// 0.999 does not.
	if (Clamped == 1.0f)
	{
		Finish();
	}
	if (Text.has_value())
	{
		SplashScreen->GetSplashWidget()->SetText(std::move(*Text));
	}
}

void FBrackenfoldSplashModule::Finish()
{
	// A repeated report of 1 during the wait must not add a second ticker, whose handle would
	// overwrite the first.
	if (IsFinishing())
	{
		return;
	}
	SplashScreen->GetSplashWidget()->SetRenderOpacity(0.0f);
	FPreLoadScreenManager* Manager = FPreLoadScreenManager::Get();
	const std::shared_ptr<SWindow> Window = Manager != nullptr ? Manager->GetRenderWindow() : nullptr;
	if (Window == nullptr)
	{
		return;
	}
	// Hidden and fully transparent before the reshape, so the jump back to the saved rectangle is
	// not seen.
	Window->HideWindow();
	Window->SetRenderOpacity(0.0f);
	Window->ReshapeWindow(SavedPosition, SavedSize);
	PumpMessagesUnlessExiting();

	// Only a load reported from now on counts.
	const auto PageLoadedAt = std::make_shared<double>(-1.0);
	// The load time lives in a shared_ptr because both lambdas outlast this call; -1 stands for no
	// load yet.
	LoadedSubscription = ULocalWebBrowserWidget::GetWebUiLoadedEvent().AddLambda([PageLoadedAt](const std::string&) { *PageLoadedAt = FPlatformTime::Seconds(); });
	const uint64 StartFrame = GFrameCounter;
	const std::weak_ptr<SWindow> WeakWindow = Window;
	FinishingTicker = FTSTicker::GetCoreTicker().AddTicker(FTSTicker::FTickerDelegate::CreateLambda([this, PageLoadedAt, StartFrame, WeakWindow](float) {
		const bool bPageSettled = *PageLoadedAt != -1.0 && FPlatformTime::Seconds() - *PageLoadedAt > static_cast<double>(PageSettleSeconds);
		bool bKeep = true;
		// The test is strict: with StartFrame 500 and no page, frame 560 still waits and frame 561
		// shows the window.
		if (bPageSettled || GFrameCounter - StartFrame > MaxFramesWithoutPage)
		{
			if (const std::shared_ptr<SWindow> Shown = WeakWindow.lock())
			{
				Shown->SetRenderOpacity(1.0f);
				Shown->ShowWindow();
			}
			CloseTransition();
			bKeep = false;
		}
		PumpMessagesUnlessExiting();
		return bKeep;
	}));
}

void FBrackenfoldSplashModule::CloseTransition()
{
	FTSTicker::GetCoreTicker().RemoveTicker(FinishingTicker);
	// IsFinishing reads zero as no transition, so this reset must go with the removal.
	FinishingTicker = 0;
	ULocalWebBrowserWidget::GetWebUiLoadedEvent().Remove(LoadedSubscription);
	LoadedSubscription.Reset();
}
