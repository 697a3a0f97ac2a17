// SWebBrowserUltra: the desktop widget the browser widget shows. It wraps the browser view with a
// transparent page at a chosen frame rate, no error pages and no native tooltips (the headless
// browser shows none); a pop-up policy under which only the developer tools get a window of their
// own in the application and every other pop-up goes to the system's web browser; optional input
// handlers that take over key and mouse events; the page-loaded event; and the mapping from
// desktop positions to pixels of the browser's texture.
#pragma once

#include "Platform/Browser/WebBrowserView.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Slate/Geometry.h"
#include "Platform/Framework/Slate/KeyEvent.h"
#include "Platform/Framework/Slate/PointerEvent.h"
#include "Platform/Framework/Slate/Reply.h"
#include "Platform/Framework/Slate/Widget.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebWindowZoneLayer.h"

#include <map>
#include <memory>
#include <string>

class FWebBrowserSingleton;
class SWindow;

class SWebBrowserUltra : public SWidget
{
public:
	struct FArguments
	{
		std::string InitialURL;
		int32 BrowserFrameRate = 60;
	};

	using FOnKeyDown = TDelegate<FReply(const FGeometry&, const FKeyEvent&)>;
	using FOnPointerEvent = TDelegate<FReply(const FGeometry&, const FPointerEvent&)>;

	static constexpr const char* DevToolsUrl = "chrome-devtools://devtools/devtools.html";

	// Without a running browser the view is inert: it loads, binds and shows nothing.
	static std::shared_ptr<SWebBrowserUltra> Create(const FArguments& InArgs, std::shared_ptr<FWebBrowserSingleton> Browser);

	const std::shared_ptr<SWebBrowserView>& GetBrowserView() const { return BrowserView; }
	// The window that holds the browser; null when there is none.
	std::shared_ptr<SWindow> GetParentWindow() const;
	void SetParentWindow(const std::shared_ptr<SWindow>& Window);
	// The pixel of the browser's texture under a desktop position: through the inverse of the game
	// viewport's geometry (mirrored vertically when the browser paints through the graphics
	// device), times the window's DPI scale. (0, 0) without a window or viewport.
	FVector2D ScreenToBrowserPixel(FVector2D DesktopPosition) const;
	// The page's window zone on the zone layer, in the window that holds the browser; dropped
	// while there is none.
	void SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi);
	// The window zone the page's chrome gives the desktop position: the zone layer's answer at the
	// browser pixel there; 0 (no override) where the page reported none.
	int32 GetWindowZoneAt(FVector2D DesktopPosition) const;
	// The layer above the page that holds the window zones.
	const std::shared_ptr<SWebWindowZoneLayer>& GetCanvas() const { return Canvas; }

	// Slate events: a bound handler answers; else keys go to the page unhandled, and the mouse
	// goes to the page at its texture pixel, handled.
	FReply OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event);
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event);
	FReply OnMouseButtonUp(const FGeometry& Geometry, const FPointerEvent& Event);
	FReply OnMouseMove(const FGeometry& Geometry, const FPointerEvent& Event);
	FReply OnMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event);

	// The browser view's events.
	void HandleLoadCompleted();
	// True blocks the pop-up.
	bool HandleBeforePopup(const std::string& Url, const std::string& FrameName);
	bool HandleCreateWindow(const std::weak_ptr<FWebBrowserPopupWindow>& Window, const FWebBrowserPopupFeatures& Features);
	bool HandleCloseWindow(const std::weak_ptr<FWebBrowserPopupWindow>& Window);
	void HandleDevToolsWindowClosed(const std::shared_ptr<SWindow>& ClosedWindow, std::weak_ptr<FWebBrowserPopupWindow> BrowserWindow);

	// The page finished loading: the view's current URL.
	TMulticastDelegate<void(const std::string&)> OnPageLoaded;
	TMulticastDelegate<void()> OnDevToolsRequested;
	bool bDevToolsPending = false;
	std::map<std::weak_ptr<FWebBrowserPopupWindow>, std::weak_ptr<SWindow>, std::owner_less<>> DevToolsWindows;

	FOnKeyDown OnKeyDownHandler;
	FOnPointerEvent OnMouseButtonDownHandler;
	FOnPointerEvent OnMouseButtonUpHandler;
	FOnPointerEvent OnMouseMoveHandler;
	FOnPointerEvent OnMouseWheelHandler;

private:
	SWebBrowserUltra() = default;
	void Construct(const FArguments& InArgs, std::shared_ptr<FWebBrowserSingleton> Browser);
	// Hands a mouse event to the page at its texture pixel.
	FReply ForwardMouse(EBrowserMouseEventType Type, const FPointerEvent& Event);

	std::shared_ptr<SWebBrowserView> BrowserView;
	std::shared_ptr<SWebWindowZoneLayer> Canvas = std::make_shared<SWebWindowZoneLayer>();
};
