// Which window holds the game viewport, for parenting modal dialogs. Game thread only; empty in
// headless runs.
#pragma once

#include "Platform/Framework/Desktop/Window.h"

#include <memory>

struct FDesktopWindows
{
	static std::shared_ptr<SWindow> GetGameViewportWindow();
	static void SetGameViewportWindow(std::weak_ptr<SWindow> Window);
	// The native handle of the game viewport's window, or null.
	static void* GetGameViewportWindowHandle();
};
