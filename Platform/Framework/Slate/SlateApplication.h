// FSlateApplication: the desktop user interface's process-wide state: which widget holds each
// user's keyboard focus, the desktop's work area, pending window messages and the destruction of
// windows. Game thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Slate/ModifierKeysState.h"

#include <map>
#include <memory>
#include <vector>

class SWidget;
class SWindow;

// A rectangle of the desktop in pixels: left and top inclusive, right and bottom exclusive.
struct FSlateRect
{
	double Left = 0.0;
	double Top = 0.0;
	double Right = 0.0;
	double Bottom = 0.0;

	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
};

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
	// window's closing (the game viewport client for its own window) hears of it. A window added
	// here is let go.
	void RequestDestroyWindow(const std::shared_ptr<SWindow>& Window);
	// Keeps the window, shown, as a native child of Parent until it is destroyed.
	void AddWindowAsNativeChild(const std::shared_ptr<SWindow>& Window, const std::shared_ptr<SWindow>& Parent);
	// The windows added as native children that have not been destroyed, with their parents.
	const std::vector<std::pair<std::shared_ptr<SWindow>, std::weak_ptr<SWindow>>>& GetChildWindows() const { return ChildWindows; }

	// The part of the desktop windows should use (the primary display less its task bars); a
	// headless run answers a 1920 by 1080 display unless told otherwise.
	FSlateRect GetPreferredWorkArea() const { return WorkArea; }
	void SetPreferredWorkArea(const FSlateRect& InWorkArea) { WorkArea = InWorkArea; }

	// The lock keys; headless they are as the last SetModifierKeys left them (all off at first).
	FModifierKeysState GetModifierKeys() const { return ModifierKeys; }
	void SetModifierKeys(const FModifierKeysState& State) { ModifierKeys = State; }

	// The mouse cursor on the desktop, in pixels; input sets it as it arrives.
	FVector2D GetCursorPos() const { return CursorPos; }
	void SetCursorPos(FVector2D Position) { CursorPos = Position; }

	// Handles the window messages that are waiting; headless there are none.
	void PumpMessages() {}

private:
	std::map<int32, std::weak_ptr<SWidget>> FocusedWidgets;
	std::vector<std::pair<std::shared_ptr<SWindow>, std::weak_ptr<SWindow>>> ChildWindows;
	FSlateRect WorkArea{0.0, 0.0, 1920.0, 1080.0};
	FVector2D CursorPos = FVector2D(0.0, 0.0);
	FModifierKeysState ModifierKeys;
};
