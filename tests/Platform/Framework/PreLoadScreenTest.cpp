/*
 * Checks two things that run by ticks: the preload screen manager and the ticker. The manager
 * finds a registered screen of the wanted type, hands it the main window and ticks it until it is
 * done or a tick limit is reached, then cleans up and forgets it. The ticker calls its callbacks
 * once per Tick until they return false or are removed.
 */
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreenManager.h"
#include "Platform/Framework/Tick/Ticker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A screen that is done after a number of ticks and records what the manager did with it.
class FCountingScreen : public IPreLoadScreen
{
public:
	explicit FCountingScreen(int32 InTicksToDone) : TicksToDone(InTicksToDone) {}

	void Init() override {}
	void Tick(float) override { ++Ticks; }
	// The locked pointer is kept, so the screen also keeps the window alive.
	void OnPlay(std::weak_ptr<SWindow> PlayWindow) override { PlayedIn = PlayWindow.lock(); }
	// With TicksToDone at 3 this turns true after the third tick; with 0 it would be true from the
	// start.
	bool IsDone() const override { return Ticks >= TicksToDone; }
	EPreLoadScreenTypes GetPreLoadScreenType() const override { return EPreLoadScreenTypes::CustomSplashScreen; }
	std::shared_ptr<SWidget> GetWidget() override { return nullptr; }

	int32 TicksToDone;
	int32 Ticks = 0;
	std::shared_ptr<SWindow> PlayedIn;
};

TEST(PreLoadScreenManager, PlaysAScreenInTheMainWindowUntilItIsDoneThenCleansUp)
{
	const auto Window = std::make_shared<SWindow>();
	FPreLoadScreenManager Manager(Window);
	int32 CleanUps = 0;
	Manager.OnPreLoadScreenManagerCleanUp.AddLambda([&CleanUps]() { ++CleanUps; });
	EXPECT_FALSE(Manager.PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen)) << "none registered";

	const auto Screen = std::make_shared<FCountingScreen>(3);
	Manager.RegisterPreLoadScreen(Screen);
	EXPECT_TRUE(Manager.PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen));
	EXPECT_EQ(Screen->PlayedIn, Window);
	// PlayFirstPreLoadScreen returns only when the screen has ended, so all three ticks are
	// already counted here.
	EXPECT_EQ(Screen->Ticks, 3);
	EXPECT_EQ(CleanUps, 1);
	EXPECT_FALSE(Manager.PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen)) << "cleaned up";

	const auto Stuck = std::make_shared<FCountingScreen>(1000);
	Manager.RegisterPreLoadScreen(Stuck);
	// The screen wants 1000 ticks, so only the limit of 10 can end it. Playing still counts as a
	// success.
	EXPECT_TRUE(Manager.PlayFirstPreLoadScreen(EPreLoadScreenTypes::CustomSplashScreen, 10));
	EXPECT_EQ(Stuck->Ticks, 10) << "a screen that never finishes is stopped at the limit";
	EXPECT_EQ(Manager.GetRenderWindow(), Window) << "the window stays for the game";
}

TEST(Ticker, RunsEachFrameUntilACallbackStopsOrIsRemoved)
{
	FTSTicker Ticker;
	std::vector<int32> Runs;
	// Declared ahead of the lambda, which captures it by reference and reads it only when it runs;
	// by then AddTicker has stored the handle.
	FTSTicker::FDelegateHandle Second = 0;
	Ticker.AddTicker(FTSTicker::FTickerDelegate::CreateLambda([&](float) {
		Runs.push_back(1);
		// Counts the entries of both callbacks. In the first tick the size is 1, so it goes on;
		// the second callback makes it 2. In the second tick it becomes 3 and the callback stops.
		return Runs.size() < 3;
	}));
	Second = Ticker.AddTicker(FTSTicker::FTickerDelegate::CreateLambda([&](float) {
		Runs.push_back(2);
		// Removes itself while it is running; the true returned afterwards does not bring it back.
		Ticker.RemoveTicker(Second);
		return true;
	}));
	Ticker.Tick(0.0f);
	Ticker.Tick(0.0f);
	// Both callbacks are gone by now, so this tick adds nothing.
	Ticker.Tick(0.0f);
	EXPECT_EQ(Runs, (std::vector<int32>{1, 2, 1})) << "the second removed itself, the first stopped on its second run";
	EXPECT_FALSE(Ticker.HasTickers());
}
}
