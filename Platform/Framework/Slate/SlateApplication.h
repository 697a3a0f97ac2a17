// FSlateApplication: the desktop user interface's process-wide state: which widget holds each
// user's keyboard focus, and the destruction of windows. Game thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <map>
#include <memory>

class SWidget;
class SWindow;

class FSlateApplication
{
public:
	static FSlateApplication& Get();

	// Null while no widget holds the user's focus, or once the focused widget is gone.
	std::shared_ptr<SWidget> GetUserFocusedWidget(int32 UserIndex) const;
	void SetUserFocus(int32 UserIndex, const std::shared_ptr<SWidget>& Widget);
	void ClearUserFocus(int32 UserIndex);
	void ClearAllUserFocus() { FocusedWidgets.clear(); }

	// Destroys the window at once, bypassing its request-destroy override; whoever watches the
	// window's closing (the game viewport client for its own window) hears of it.
	void RequestDestroyWindow(const std::shared_ptr<SWindow>& Window);

private:
	std::map<int32, std::weak_ptr<SWidget>> FocusedWidgets;
};
