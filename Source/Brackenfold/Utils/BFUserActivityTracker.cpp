/*
 * Keeps the time of the last activity as one atomic tick count and measures idleness against a
 * monotonic clock or a substitute one. Marking overwrites the stamp, and the power-saving check
 * reads it only after a series of conditions that rule out idling.
 */
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// A widget other than the game viewport holds the keyboard focus: the page, a dialog or another
// window takes the user's input. Without a game viewport any focused widget is such a one.
bool IsKeyboardFocusElsewhere()
{
	const std::shared_ptr<SWidget> Focused = FSlateApplication::Get().GetUserFocusedWidget(0);
	if (Focused == nullptr)
	{
		// With no focused widget at all, nothing else is taking the input, so this does not hold
		// power saving back.
		return false;
	}
	const UGameViewportClient* Viewport = GEngine != nullptr ? GEngine->GameViewport.Get() : nullptr;
	return Viewport == nullptr || Focused != Viewport->GetGameViewportWidget();
}
}

void FBFUserActivityTracker::MarkActivity()
{
	LastActivityTime.store(GetNow().GetTicks(), std::memory_order_relaxed);
}

FTimespan FBFUserActivityTracker::GetTimeSinceLastActivity() const
{
	return GetNow() - GetLastActivityTime();
}

FTimespan FBFUserActivityTracker::GetNow() const
{
	// Loaded once into a local, so a SetClock(nullptr) on another thread between the test and the
	// call cannot turn it null.
	if (const IEngineClock* TestClock = Clock.load(std::memory_order_relaxed))
	{
		return FTimespan::FromSeconds(TestClock->GetSeconds());
	}
	// The count is taken as nanoseconds: 1,000,000 of them become 10,000 ticks of 100 nanoseconds.
	return FTimespan(static_cast<int64>(FPlatformTime::Cycles64() / ETimespan::NanosecondsPerTick));
}

bool FBFUserActivityTracker::IsIdleForPowerSaving(const ABFPlayerControllerV2* Controller)
{
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DisableEcoMode))
	{
		return false;
	}
	if (IsKeyboardFocusElsewhere())
	{
		return false;
	}
	// Uses the game-thread accessor, so this method belongs on the game thread, although activity
	// may be marked from any.
	if (!CVarPowerSavingMode.GetValueOnGameThread())
	{
		return false;
	}
	if (FBFEventContext::IsActive())
	{
		// Restarts the idle second, so power saving waits a full second after the last check made
		// inside the context. The other early returns leave the stamp alone.
		MarkActivity();
		return false;
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::IoSuspense) && Controller != nullptr
		&& Controller->bIsInSuspense)
	{
		return false;
	}
	// The bound is inclusive: 0.999 seconds is not idle, 1.0 is. Before any activity the stamp is
	// zero, so the whole clock reading counts as idle time.
	return GetTimeSinceLastActivity() >= FTimespan::FromSeconds(1.0);
}

void FBFUserActivityTracker::MarkActivityIfInstalled()
{
	// Pinned, not got: stages on workers may race with the data owner's release.
	if (const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin())
	{
		Tracker->MarkActivity();
	}
}
