/*
 * Keeps start-up going from within the splash's own ticks: a tick runs an engine frame if there is
 * an engine, then pumps window messages. Init creates the widget that IsDone reads, so the screen
 * cannot end before Init has run. The window is held weakly and shown only if it still exists.
 */
#include "Source/BrackenfoldSplash/BFLaunchSplashScreen.h"

#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Source/BrackenfoldSplash/Slate/BFLaunchSplashScreenWidget.h"

namespace
{
void PumpMessagesUnlessExiting()
{
	if (!IsEngineExitRequested())
	{
		FSlateApplication::Get().PumpMessages();
	}
}
}

FBFLaunchSplashScreen::FBFLaunchSplashScreen(FVector2D InPosition, FVector2D InSize)
	: Position(InPosition)
	, Size(InSize)
{
}

FBFLaunchSplashScreen::~FBFLaunchSplashScreen() = default;

void FBFLaunchSplashScreen::Init()
{
	Widget = std::make_shared<SBFLaunchSplashScreenWidget>(Size, FPlatformTime::Seconds());
}

void FBFLaunchSplashScreen::Tick(float DeltaTime)
{
	(void)DeltaTime;
	// While GEngine is null a tick only pumps messages, so the window still responds.
	if (GEngine != nullptr)
	{
		GEngine->Tick(GEngine->GetDeltaSeconds(), false);
	}
	PumpMessagesUnlessExiting();
}

void FBFLaunchSplashScreen::OnPlay(std::weak_ptr<SWindow> PlayWindow)
{
	Window = PlayWindow;
	if (const std::shared_ptr<SWindow> Shown = Window.lock())
	{
		Shown->ShowWindow();
	}
	PumpMessagesUnlessExiting();
}

bool FBFLaunchSplashScreen::IsDone() const
{
	return Widget != nullptr && Widget->GetProgress() >= 1.0f;
}

std::shared_ptr<SWidget> FBFLaunchSplashScreen::GetWidget()
{
	return Widget;
}
