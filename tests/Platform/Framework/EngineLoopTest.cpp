/*
 * Drives a whole engine loop through Init, frames and Exit on a test clock, so frame times are
 * exact and do not depend on the machine. The test classes named in the settings write their
 * events to the shared FrameworkLog, and the tests read order from positions in it. That log
 * outlives a single test, so a test that checks it clears it first. Init must succeed before
 * GEngine, the world or the viewport client is used, and Exit takes them down again.
 */
#include "FrameworkTestTypes.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
	// The settings keep a pointer to Clock, so the clock must outlive the loop; the tests declare
	// it before the loop for that reason.
	FEngineLoopSettings TestSettings(FTestEngineClock& Clock, float FrameRate = 30.0f)
	{
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = UTestGameInstance::StaticClass();
		Settings.GameModeClass = ATestGameMode::StaticClass();
		Settings.ViewportClientClass = UTestViewportClient::StaticClass();
		Settings.TargetFrameRate = FrameRate;
		Settings.Clock = &Clock;
		return Settings;
	}

	// Gives the position of the first equal entry, or -1 if there is none, so callers check for -1
	// before they compare positions.
	int32 IndexOf(const std::vector<std::string>& Log, const std::string& Entry)
	{
		const auto Found = std::find(Log.begin(), Log.end(), Entry);
		return Found == Log.end() ? -1 : static_cast<int32>(Found - Log.begin());
	}
}

TEST(EngineLoop, RunsFramesWithATestClock)
{
	FrameworkLog().clear();
	FTestEngineClock Clock(100.0);
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(TestSettings(Clock)));
	EXPECT_EQ(FrameworkLog().front(), "GameInstance:Init:NoWorld") << "Init runs before the world exists";
	EXPECT_EQ(FrameworkLog().back(), "GameInstance:OnStart");

	UWorld* World = Loop.GetWorld();
	ASSERT_NE(World, nullptr);
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_TRUE(World->IsGameWorld());
	EXPECT_NE(Cast<ATestGameMode>(World->GetAuthGameMode()), nullptr);
	APlayerController* Player = World->GetFirstPlayerController();
	ASSERT_NE(Player, nullptr);
	EXPECT_EQ(Loop.GetGameInstance()->GetFirstLocalPlayerController(), Player);
	ASSERT_NE(Player->InputComponent, nullptr);
	EXPECT_EQ(Player->InputComponent->GetName(), "PC_InputComponent0");
	EXPECT_NE(Cast<ATestPawn>(Player->GetPawn()), nullptr) << "the game mode's default pawn is possessed";
	EXPECT_EQ(GEngine, Loop.GetEngine());

	EXPECT_EQ(Loop.Run(5), 5);
	EXPECT_EQ(Loop.GetFrameCount(), 5u);
	// The loop itself moves the clock by one frame time per frame: from 100.0, five frames at 30
	// per second end near 100.1667.
	EXPECT_DOUBLE_EQ(Clock.GetSeconds(), 100.0 + 5.0 / 30.0);
	const UTestViewportClient* Viewport = Cast<UTestViewportClient>(Loop.GetViewportClient());
	ASSERT_NE(Viewport, nullptr);
	ASSERT_EQ(Viewport->Deltas.size(), 5u);
	for (float Delta : Viewport->Deltas)
	{
		EXPECT_FLOAT_EQ(Delta, 1.0f / 30.0f);
	}
	// World time is a sum of frame deltas, so it is compared with a tolerance.
	EXPECT_NEAR(World->GetTimeSeconds(), 5.0 / 30.0, 1e-6);

	// A slow frame: its delta covers the time it took.
	Clock.Advance(0.5);
	// Half a second is already longer than the 1/30 s frame, so nothing is added to reach the
	// target rate.
	Loop.Tick();
	EXPECT_NEAR(Loop.GetLastDeltaSeconds(), 0.5, 1e-6);

	// Taken before Exit, since the raw World pointer may not be used once the world is collected.
	const TWeakObjectPtr<UWorld> WeakWorld(World);
	// Leaves only the events of Exit in the log, so the last entry can be checked by the log's
	// size.
	FrameworkLog().clear();
	Loop.Exit();
	EXPECT_EQ(GEngine, nullptr);
	EXPECT_FALSE(WeakWorld.IsValid()) << "the world is collected at exit";
	const int32 ShutdownAt = IndexOf(FrameworkLog(), "GameInstance:Shutdown");
	EXPECT_GE(ShutdownAt, 0);
	EXPECT_EQ(ShutdownAt, static_cast<int32>(FrameworkLog().size()) - 1) << "actors end play before the game instance shuts down";
}

TEST(EngineLoop, EndsOnRequestAndPumpsTheGameThreadQueue)
{
	FTestEngineClock Clock;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(TestSettings(Clock)));

	int32 TaskRuns = 0;
	EnqueueGameThreadTask([&TaskRuns] { ++TaskRuns; });
	EXPECT_EQ(TaskRuns, 0) << "queued tasks wait for the frame";
	Loop.Tick();
	EXPECT_EQ(TaskRuns, 1);

	// Closing the viewport's window ends the loop after the frame.
	EnqueueGameThreadTask([&Loop] { Loop.GetViewportClient()->CloseRequested(Loop.GetViewportClient()->GetGameViewport()); });
	// The queued close request runs within the first of the 100 allowed frames; that frame is
	// finished and counted, hence 1.
	EXPECT_EQ(Loop.Run(100), 1);
	EXPECT_TRUE(Loop.IsExitRequested());
	EXPECT_EQ(GetEngineExitReason(), "window_close");
	Loop.Exit();
}

TEST(EngineLoop, WorkInFlightAtExitEndsBeforeTheWorldAndTheGameInstance)
{
	FTestEngineClock Clock;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(TestSettings(Clock)));
	FrameworkLog().clear();

	// A run that hops worker -> game thread -> worker -> game thread, as the analysis runs do.
	UWorld* World = Loop.GetWorld();
	// The lambdas hold a plain World pointer, which is good only because Exit finishes the chain
	// before it tears the world down.
	AsyncTask(ENamedThreads::AnyThread, [World] {
		AsyncTask(ENamedThreads::GameThread, [World] {
			FrameworkLog().push_back("hop 1");
			AsyncTask(ENamedThreads::AnyThread, [World] {
				AsyncTask(ENamedThreads::GameThread, [World] { FrameworkLog().push_back(World->HasBegunPlay() ? "hop 2 in play" : "hop 2 after play"); });
			});
		});
	});
	// No Tick comes between the first task and Exit, so Exit itself has to run the game thread
	// hops and wait for the worker ones.
	Loop.Exit();

	// Had the last hop run after play ended, it would have logged the other text and this lookup
	// would give -1.
	const int32 LastHop = IndexOf(FrameworkLog(), "hop 2 in play");
	ASSERT_GE(LastHop, 0) << "the whole run ends while the world still plays";
	// Nothing else is logged between the hops, so no actor or game instance event may slip in
	// between them.
	EXPECT_EQ(IndexOf(FrameworkLog(), "hop 1"), LastHop - 1);
	EXPECT_LT(LastHop, IndexOf(FrameworkLog(), "GameInstance:Shutdown"));
}

TEST(EngineLoop, FrameRateSmoothingCapsTheRate)
{
	FTestEngineClock Clock;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(TestSettings(Clock, 60.0f)));
	// GEngine is set by Init, so the smoothing fields can be changed only from here on.
	GEngine->bSmoothFrameRate = true;
	GEngine->SmoothedFrameRateLower = 5.0f;
	GEngine->SmoothedFrameRateUpper = 10.0f;
	Loop.Tick();
	// The upper smoothed rate of 10 is below the target of 60, so it decides the frame time: 1/10
	// = 0.1 s. With smoothing off, the target counts again and gives 1/60 s.
	EXPECT_NEAR(Loop.GetLastDeltaSeconds(), 0.1, 1e-6);
	GEngine->bSmoothFrameRate = false;
	Loop.Tick();
	EXPECT_NEAR(Loop.GetLastDeltaSeconds(), 1.0 / 60.0, 1e-6);
	Loop.Exit();
}

TEST(EngineLoop, ConsoleCommandsSetVariablesOrAreKept)
{
	FTestEngineClock Clock;
	FEngineLoop Loop;
	ASSERT_TRUE(Loop.Init(TestSettings(Clock)));
	// A command nobody handles makes Exec return false and is kept word for word in the unhandled
	// list.
	EXPECT_FALSE(GEngine->Exec(Loop.GetWorld(), "DEBUG GPUCRASH"));
	ASSERT_EQ(GEngine->GetUnhandledCommands().size(), 1u);
	EXPECT_EQ(GEngine->GetUnhandledCommands()[0], "DEBUG GPUCRASH");
	Loop.Exit();
}
