/*
 * Checks when the viewport client enters and leaves power saving and which engine settings it
 * changes then. Each tick of the client goes by the shared activity tracker, where idle time,
 * keyboard focus, a running edit, suspended interaction, the console switch and feature flags all
 * have a say. The tracker, the console variables, GEngine and the Slate focus are shared state, so
 * the fixture puts what it depends on into a known state before each test. Most tests set the idle
 * time directly through TickIdle; the last lets whole loop frames move the test clock.
 */
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "tests/Source/Brackenfold/Shell/ApplicationLoopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace
{
// The application's loop on the test clock, the shared tracker reading that clock, the page
// loaded (interaction no longer suspended); "r.VSync" and power saving's switch start at their
// defaults.
class PowerSaving : public ApplicationLoopTest
{
protected:
	explicit PowerSaving(std::string_view Flags = {})
		: ApplicationLoopTest(Flags)
	{
		VSync()->Set("0", ECVF_SetByCode);
		CVarPowerSavingMode.AsVariable()->Set(true, ECVF_SetByCode);
		FSlateApplication::Get().ClearAllUserFocus();
		Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
		// The clock goes in before the mark, so that the marked time is read from the test clock;
		// a time from another clock could not be compared with it.
		Tracker->SetClock(&Clock);
		Tracker->MarkActivity();
		// While this is true the tracker never counts as idle under the default flags, and no test
		// could enter power saving.
		Controller()->bIsInSuspense = false;
	}

	~PowerSaving() override
	{
		// The clock is a member of the base fixture and is destroyed soon after this body, while
		// the shared tracker may live on, so its pointer has to go first.
		Tracker->SetClock(nullptr);
		CVarPowerSavingMode.AsVariable()->Set(true, ECVF_SetByCode);
		FSlateApplication::Get().ClearAllUserFocus();
	}

	static IConsoleVariable* VSync() { return IConsoleManager::Get().FindOrAddConsoleVariable("r.VSync"); }
	ABFPlayerControllerV2* Controller() const { return Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController()); }

	// One tick of the viewport client after the given idle time.
	bool TickIdle(double Seconds)
	{
		// The idle time is set without moving the clock, and the tick gets a delta of zero, so the
		// outcome depends on the tracker alone.
		Tracker->SetTimeSinceLastActivity(FTimespan::FromSeconds(Seconds));
		Viewport()->Tick(0.0f);
		return Viewport()->IsPowerSaving();
	}

	// The frame rate of the loop over the given frames, marking activity each frame when asked.
	double FramesPerSecond(int32 Frames, bool bActive)
	{
		// Measured on the test clock, which the loop moves as it ticks, so the rate does not
		// depend on how fast the test really runs.
		const double Start = Clock.GetSeconds();
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			if (bActive)
			{
				Tracker->MarkActivity();
			}
			Loop.Tick();
		}
		return Frames / (Clock.GetSeconds() - Start);
	}

	std::shared_ptr<FBFUserActivityTracker> Tracker;
};

TEST_F(PowerSaving, OneSecondWithoutActivityEntersAndActivityLeaves)
{
	EXPECT_FALSE(TickIdle(0.999));
	EXPECT_EQ(VSync()->GetString(), "0");
	EXPECT_TRUE(TickIdle(1.0)) << "exactly one second counts";
	EXPECT_EQ(VSync()->GetString(), "1");
	EXPECT_TRUE(GEngine->bSmoothFrameRate);
	EXPECT_EQ(GEngine->SmoothedFrameRateLower, 5.0f);
	EXPECT_EQ(GEngine->SmoothedFrameRateUpper, 10.0f);

	// Leaving writes its own fixed values, vertical sync off and a range of 40 to 60, and needs no
	// idle time in between.
	EXPECT_FALSE(TickIdle(0.0));
	EXPECT_EQ(VSync()->GetString(), "0");
	EXPECT_EQ(GEngine->SmoothedFrameRateLower, 40.0f);
	EXPECT_EQ(GEngine->SmoothedFrameRateUpper, 60.0f);
}

TEST_F(PowerSaving, TheSettingsAreTouchedOnlyAtTheTransitions)
{
	ASSERT_TRUE(TickIdle(2.0));
	// Neither transition writes "2" or 30, so these values survive only if the further idle ticks
	// leave the settings alone.
	VSync()->Set("2", ECVF_SetByCode);
	GEngine->SmoothedFrameRateUpper = 30.0f;
	EXPECT_TRUE(TickIdle(3.0));
	EXPECT_TRUE(TickIdle(4.0));
	EXPECT_EQ(VSync()->GetString(), "2") << "set once on entering, not every frame";
	EXPECT_EQ(GEngine->SmoothedFrameRateUpper, 30.0f);

	ASSERT_FALSE(TickIdle(0.0));
	// Leaving has just written the setting, so the marker value is planted again to watch the
	// ticks that stay awake.
	VSync()->Set("2", ECVF_SetByCode);
	EXPECT_FALSE(TickIdle(0.5));
	EXPECT_EQ(VSync()->GetString(), "2") << "set once on leaving";
}

TEST_F(PowerSaving, SwitchedOffItNeverEntersAndLeavesAtTheNextTick)
{
	CVarPowerSavingMode.AsVariable()->Set(false, ECVF_SetByCode);
	EXPECT_FALSE(TickIdle(5.0));
	EXPECT_EQ(VSync()->GetString(), "0");

	CVarPowerSavingMode.AsVariable()->Set(true, ECVF_SetByCode);
	ASSERT_TRUE(TickIdle(5.0));
	// The idle time keeps growing, so only the switch can end power saving here, and leaving this
	// way also puts vertical sync back.
	CVarPowerSavingMode.AsVariable()->Set(false, ECVF_SetByCode);
	EXPECT_FALSE(TickIdle(6.0));
	EXPECT_EQ(VSync()->GetString(), "0");
}

TEST_F(PowerSaving, AForeignKeyboardFocusKeepsTheApplicationAwake)
{
	// A bare widget that is not the viewport's own is enough, since the rule asks only whether the
	// focus lies elsewhere.
	const auto Page = std::make_shared<SWidget>();
	FSlateApplication::Get().SetUserFocus(0, Page);
	EXPECT_FALSE(TickIdle(5.0)) << "the page or a dialog holds the focus";

	FSlateApplication::Get().SetUserFocus(0, Viewport()->GetGameViewportWidget());
	EXPECT_TRUE(TickIdle(5.0)) << "the viewport's own focus does not count";

	FSlateApplication::Get().ClearUserFocus(0);
	// Leaves power saving first, so that the next line shows a fresh entry and not a state carried
	// over.
	EXPECT_FALSE(TickIdle(0.0));
	EXPECT_TRUE(TickIdle(5.0)) << "nor does no focus at all";
}

TEST_F(PowerSaving, AForeignFocusCountsWithoutAnApplicationPlayerControllerToo)
{
	const auto Dialog = std::make_shared<SWidget>();
	FSlateApplication::Get().SetUserFocus(0, Dialog);
	Tracker->SetTimeSinceLastActivity(FTimespan::FromSeconds(5.0));
	// Asks the tracker directly with no controller: the focus rule must hold without one, and null
	// must not by itself prevent idling.
	EXPECT_FALSE(Tracker->IsIdleForPowerSaving(nullptr));
	FSlateApplication::Get().ClearUserFocus(0);
	EXPECT_TRUE(Tracker->IsIdleForPowerSaving(nullptr));
}

TEST_F(PowerSaving, ARunningEditIsActivity)
{
	{
		// The edit runs as long as this object lives. TickIdle sets five seconds, but the tick
		// finds the edit and marks activity, so the idle time read afterwards is close to zero.
		const auto Edit = std::make_shared<FBFEventContext>("Editing");
		EXPECT_FALSE(TickIdle(5.0));
		EXPECT_LT(Tracker->GetTimeSinceLastActivity(), FTimespan::FromSeconds(0.001)) << "the edit marks activity";
	}
	EXPECT_FALSE(TickIdle(0.5));
}

TEST_F(PowerSaving, WaitingForThePageKeepsTheApplicationAwake)
{
	Controller()->bIsInSuspense = true;
	EXPECT_FALSE(TickIdle(5.0));
	Controller()->bIsInSuspense = false;
	EXPECT_TRUE(TickIdle(5.0));
}

class PowerSavingWithoutSuspense : public PowerSaving
{
protected:
	// The flags must be in force before the base fixture initialises the loop, so this case needs
	// a fixture of its own and cannot switch them inside a test.
	PowerSavingWithoutSuspense()
		: PowerSaving("-disablefeatures=IoSuspense")
	{
	}
};

TEST_F(PowerSavingWithoutSuspense, ASuspendedInteractionDoesNotCount)
{
	Controller()->bIsInSuspense = true;
	EXPECT_TRUE(TickIdle(5.0));
}

class PowerSavingDisabled : public PowerSaving
{
protected:
	PowerSavingDisabled()
		: PowerSaving("-enablefeatures=DisableEcoMode")
	{
	}
};

TEST_F(PowerSavingDisabled, NothingIsTouched)
{
	// Compared with the values found just before the tick, as the loop's own start-up decides what
	// they are.
	const bool bSmoothing = GEngine->bSmoothFrameRate;
	const float Upper = GEngine->SmoothedFrameRateUpper;
	VSync()->Set("3", ECVF_SetByCode);
	EXPECT_FALSE(TickIdle(5.0));
	// The tracker itself says no, so the flag holds for anyone who asks it and not just for the
	// viewport client.
	EXPECT_FALSE(Tracker->IsIdleForPowerSaving(Controller()));
	EXPECT_EQ(VSync()->GetString(), "3");
	EXPECT_EQ(GEngine->bSmoothFrameRate, bSmoothing);
	EXPECT_EQ(GEngine->SmoothedFrameRateUpper, Upper);
}

TEST_F(PowerSaving, AnIdleApplicationTicksAtMostTenTimesASecond)
{
	EXPECT_NEAR(FramesPerSecond(120, true), 60.0, 1e-6) << "active";
	(void)FramesPerSecond(70, false);
	// At 60 frames a second the 70 frames without activity last about 1.17 seconds, enough to pass
	// the one-second limit.
	ASSERT_TRUE(Viewport()->IsPowerSaving());
	EXPECT_LE(FramesPerSecond(20, false), 10.0 + 1e-6) << "idle";
	(void)FramesPerSecond(2, true);
	// The two active frames before this let the loop leave power saving, so that no slow frame
	// falls into the measured stretch.
	EXPECT_NEAR(FramesPerSecond(60, true), 60.0, 1e-6) << "awake again";
}
}
