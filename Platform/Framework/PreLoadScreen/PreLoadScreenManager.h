// FPreLoadScreenManager: plays registered pre-load screens in the main window from early start-up.
// A run that shows start-up screens makes one (Create) before the modules start; headless runs have
// none, so Get answers null. Playing a screen calls its OnPlay with the window, then its Tick in a
// loop until it is done; clean-up drops the screens, tells whoever listens and leaves the window to
// the game. Game thread only.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Framework/PreLoadScreen/PreLoadScreen.h"

#include <memory>
#include <vector>

class FPreLoadScreenManager
{
public:
	// Null while no manager exists.
	static FPreLoadScreenManager* Get();
	static void Create(std::shared_ptr<SWindow> MainWindow);
	static void Destroy();

	explicit FPreLoadScreenManager(std::shared_ptr<SWindow> InMainWindow);

	std::shared_ptr<SWindow> GetRenderWindow() const { return MainWindow; }
	void RegisterPreLoadScreen(std::shared_ptr<IPreLoadScreen> Screen);
	// Plays the first registered screen of the type until it is done, then cleans up; false when
	// none is registered. A frame limit guards against a screen that never finishes.
	bool PlayFirstPreLoadScreen(EPreLoadScreenTypes Type, int32 MaxTicks = 1 << 20);
	void CleanUpResources();

	TMulticastDelegate<void()> OnPreLoadScreenManagerCleanUp;

private:
	std::shared_ptr<SWindow> MainWindow;
	std::vector<std::shared_ptr<IPreLoadScreen>> Screens;
};
