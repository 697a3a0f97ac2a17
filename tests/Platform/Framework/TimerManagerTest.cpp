/*
 * Drives the timer manager through a real engine loop on a test clock and checks the frame in
 * which timers fire. The fixture starts the loop at ten frames a second and spawns an actor in its
 * world. Tests set timers with delegates that append the current frame number to a shared map, run
 * some frames and compare the lists. A timer set before the first tick starts counting at time
 * 0.1, which shifts the expected frames.
 */
#include "FrameworkTestTypes.h"

#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/World/World.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
	// Ten frames a second; every delta is float(0.1), so timer expiries never meet frame times exactly.
	class TimerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FEngineLoopSettings Settings;
			Settings.TargetFrameRate = 10.0f;
			Settings.Clock = &Clock;
			// A fatal failure here makes the test framework skip the test body, which would
			// otherwise use a null World.
			ASSERT_TRUE(Loop.Init(Settings));
			World = Loop.GetWorld();
			Actor = World->SpawnActor<ARecordingActor>();
		}
		void TearDown() override { Loop.Exit(); }

		FTimerManager& Timers() { return World->GetTimerManager(); }

		// Runs frames, noting the frame number of every call of each named timer.
		FTimerDelegate Note(const std::string& Name)
		{
			// The frame count is read when the timer fires, not when the delegate is made. Timers
			// with the same name share one list, and a frame that fires twice is listed twice.
			return FTimerDelegate::CreateLambda([this, Name] { Fired[Name].push_back(static_cast<int32>(Loop.GetFrameCount())); });
		}

		// Init receives the address of this clock, so it is declared before Loop and is destroyed
		// after it.
		FTestEngineClock Clock;
		FEngineLoop Loop;
		UWorld* World = nullptr;
		ARecordingActor* Actor = nullptr;
		std::map<std::string, std::vector<int32>> Fired;
	};
}

TEST_F(TimerTest, LoopingOneShotAndNextTickTimersFireOnTheirFrames)
{
	FTimerHandle Looping;
	FTimerHandle OneShot;
	FTimerHandle Delayed;
	Timers().SetTimer(Looping, Note("Looping"), 0.25f, true);
	Timers().SetTimer(OneShot, Note("OneShot"), 0.35f, false);
	// Counting from 0.1, the first delay of 0.05 makes it due at 0.15 and the period of 0.25 then
	// gives 0.4, 0.65, 0.9 and 1.15: frames 2, 4, 7, 9 and 12.
	Timers().SetTimer(Delayed, Note("Delayed"), 0.25f, true, 0.05f);
	Timers().SetTimerForNextTick(Note("NextTick"));
	EXPECT_TRUE(Timers().IsTimerPending(Looping)) << "set before the manager ticked: counts from its next tick";

	Loop.Run(12);
	// Set before frame 1, counting from frame 1's time 0.1: the looping timer is due at 0.35, 0.6,
	// 0.85, 1.1 and fires in the first frame past each (frame k runs at time k/10).
	EXPECT_EQ(Fired["Looping"], (std::vector<int32>{4, 6, 9, 11}));
	EXPECT_EQ(Fired["OneShot"], (std::vector<int32>{5}));
	EXPECT_EQ(Fired["Delayed"], (std::vector<int32>{2, 4, 7, 9, 12})) << "the first delay replaces the first period";
	EXPECT_EQ(Fired["NextTick"], (std::vector<int32>{1}));
	EXPECT_TRUE(OneShot.IsValid()) << "a finished timer leaves its handle set";
	EXPECT_FALSE(Timers().TimerExists(OneShot));
	EXPECT_TRUE(Timers().IsTimerActive(Looping));
}

TEST_F(TimerTest, TimersSetDuringAFrameCountFromTheLastTick)
{
	// Frame 2, from a timer: the manager ticked this frame, so the new timers count from now.
	FTimerHandle Setter;
	FTimerHandle FromTimer;
	// The lambda writes FromTimer by reference while Loop.Run is executing, so the handle must
	// still be in scope then.
	Timers().SetTimer(
		Setter,
		FTimerDelegate::CreateLambda([this, &FromTimer] {
			Timers().SetTimer(FromTimer, Note("FromTimer"), 0.35f, false);
			Timers().SetTimerForNextTick(Note("NextFromTimer"));
		}),
		0.05f, false);
	Loop.Run(8);
	// The setter fires in frame 2 (due at 0.15); its one-shot is due at 0.2 + 0.35.
	EXPECT_EQ(Fired["FromTimer"], (std::vector<int32>{6}));
	EXPECT_EQ(Fired["NextFromTimer"], (std::vector<int32>{3})) << "a next-tick timer never fires in the tick that set it";
}

TEST_F(TimerTest, ResettingReplacesAndClearingStops)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Note("First"), 0.15f, true);
	// Setting a timer again overwrites Handle, so a copy is needed to ask about the first timer
	// afterwards.
	const FTimerHandle FirstHandle = Handle;
	Timers().SetTimer(Handle, Note("Second"), 0.25f, true);
	EXPECT_FALSE(Timers().TimerExists(FirstHandle)) << "re-setting under the handle replaced the first timer";
	Loop.Run(6);
	EXPECT_TRUE(Fired["First"].empty());
	EXPECT_EQ(Fired["Second"], (std::vector<int32>{4, 6}));

	Timers().ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
	Loop.Run(6);
	EXPECT_EQ(Fired["Second"].size(), 2u);

	Timers().SetTimer(Handle, Note("Zero"), 0.0f, false);
	EXPECT_FALSE(Handle.IsValid()) << "a rate of zero sets nothing";
}

TEST_F(TimerTest, PausingAndRemainingTime)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Note("Paused"), 0.45f, false);
	Loop.Run(2);
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 0.35f, 1e-5);
	EXPECT_NEAR(Timers().GetTimerElapsed(Handle), 0.1f, 1e-5);
	Timers().PauseTimer(Handle);
	EXPECT_TRUE(Timers().IsTimerPaused(Handle));
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
	Loop.Run(10);
	EXPECT_TRUE(Fired["Paused"].empty());
	// The pause came at 0.2 with 0.35 left. Ten paused frames bring the time to 1.2, so the timer
	// is now due at 1.55 and fires in frame 16.
	Timers().UnPauseTimer(Handle);
	Loop.Run(5);
	EXPECT_EQ(Fired["Paused"], (std::vector<int32>{16}));
}

TEST_F(TimerTest, AFrameThatSpansSeveralPeriodsFiresOncePerPeriod)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Note("Fast"), 0.25f, true);
	Loop.Run(1);
	// Together with the frame's own 0.1 this makes the second frame cover 0.1 to 1.0. The expiry
	// after 0.85 would be 1.1, so exactly three calls fit.
	Clock.Advance(0.9);
	Loop.Run(1);
	// Due at 0.35, 0.6 and 0.85; the second frame ends at 1.0.
	EXPECT_EQ(Fired["Fast"], (std::vector<int32>{2, 2, 2}));
}

TEST_F(TimerTest, TimersBoundToAnObjectEndWithIt)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Actor, &ARecordingActor::OnTimer, 0.15f, true);
	FTimerHandle NextTick = Timers().SetTimerForNextTick(Actor, &ARecordingActor::OnTimer);
	EXPECT_TRUE(NextTick.IsValid());
	Loop.Run(3);
	EXPECT_EQ(Actor->TimerFires, 2) << "next tick in frame 1, loop in frame 3";
	const int32 Before = Timers().NumTimers();
	Actor->Destroy();
	// The loop would next be due at 0.4, in the first of these frames, so the manager meets the
	// dead binding before the count is compared.
	Loop.Run(4);
	EXPECT_EQ(Timers().NumTimers(), Before - 1) << "the timer of the destroyed actor is dropped";
	EXPECT_FALSE(Timers().TimerExists(Handle));

	FTimerHandle ForObject;
	ARecordingActor* Other = World->SpawnActor<ARecordingActor>();
	Timers().SetTimer(ForObject, Other, &ARecordingActor::OnTimer, 0.5f, true);
	Timers().ClearAllTimersForObject(Other);
	EXPECT_FALSE(Timers().TimerExists(ForObject));
}
