// ULocalWebBrowserWidget: the widget that hosts the HTML application. It composes the page URL,
// builds the browser view, binds objects into the page (reached by the page's script under
// window.ue and their bind name) and runs scripts in it, announces to the whole process that the
// page has loaded, carries out the window commands of the page's title bar, switches the player's
// input mode while the radial menu is shown and keeps typing in the page's text fields away from
// the game. Every operation needs the browser view and does nothing while there is none; without
// a browser there is never one.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Framework/Slate/Reply.h"
#include "Platform/Framework/Timers/TimerHandle.h"
#include "Platform/Framework/UMG/Widget.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <optional>
#include <string>

class SWebBrowserUltra;
struct FGeometry;
struct FImage;
struct FKeyEvent;

class ULocalWebBrowserWidget : public UWidget
{
	DECLARE_CLASS(ULocalWebBrowserWidget, UWidget)

public:
	// Loads a freshly composed page URL into the view.
	virtual void ReloadInitialUrl();
	// The hit-test step the timer runs at the browser's frame rate: the texture pixel under the
	// cursor, truncated, to QueueColorPick. Nothing without a view or a game viewport, nor while
	// the radial menu is shown.
	virtual void UpdateHitTestUnderCursor();
	// A permanent binding stays across page loads.
	virtual void BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent = true);
	// Base, "?crdt_websocket_url=", websocket URL; nothing escaped, "?" even after a query.
	virtual std::string GetInitialUrl() const;
	// "-basewsurl=", else the local shared-document server's address.
	virtual std::string GetWebsocketUrl() const;
	// The alpha rule: 0 and 250 to 254 let the mouse through to the viewport, 1 to 249 and 255
	// give it to the page (a page can draw opaque-looking areas that pass it on).
	virtual bool IsPixelHitTestable(FColor Color) const;

	virtual void UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent = true);
	virtual void ExecuteJavascript(const std::string& Script);
	// Composes the page URL and loads it into the view; LoadedUrl keeps it even without a view.
	virtual void LoadInitialUrl();

	// Places, moves or removes (empty rectangle) the page's window zone on the view's zone layer;
	// with bScaleByDpi the page's pixels are scaled by the window's DPI.
	virtual void SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi);
	// The window that holds the browser: destroyed, maximised or restored, minimised.
	virtual void CloseWindow();
	virtual void ToggleMaximizeWindow();
	virtual void MinimizeWindow();
	// While the radial menu is shown the page takes the mouse.
	virtual void HandleRadialMenuShown();
	virtual void HandleRadialMenuHidden();
	// Keyboard focus to the page.
	virtual void FocusBrowser();
	// The browser view takes the mouse (Visible) or lets it through to the viewport
	// (HitTestInvisible); while the radial menu is shown it always takes it.
	void SetBrowserHitTestable(bool bHitTestable);

	// Whether key-downs the page did not consume stop at the view (a text field has focus).
	FReply HandleBrowserKeyDown(const FGeometry& Geometry, const FKeyEvent& Event);
	// The page's focused node: one text entry when none, or eight entries whose third says whether
	// the node takes typing; any other list is ignored.
	void HandleFocusedNodeChanged(const FJsonValueArrayType& Arguments);
	void HandlePageLoaded(const std::string& Url);
	void HandleDevToolsRequested();
	void HandleColorPicked(FColor Color);
	// Reads the texture's pixel at the point, clamped into the texture, when no read is in flight
	// and the texture is at least two pixels along its diagonal; requests meanwhile are dropped.
	// The colour reaches OnColorPicked at the next game-thread pump; the answer is always
	// (0, 0, 0, 0).
	FColor QueueColorPick(FIntPoint PickPoint);

	// The process-wide event with the URL of a page that finished loading in any browser widget.
	static TMulticastDelegate<void(const std::string&)>& GetWebUiLoadedEvent();

	const std::shared_ptr<SWebBrowserUltra>& GetWebBrowserWidget() const { return WebBrowserWidget; }

	// The browser frame rate follows the display's refresh rate; else TargetFramerate.
	bool bUseDynamicFramerate = true;
	int32 TargetFramerate = 60;
	// Chosen by the last build of the view.
	int32 EffectiveFramerate = 0;
	TDelegate<void(FColor)> OnColorPicked;
	// No colour-pick read is in flight.
	bool bColorPickReady = true;
	FTimerHandle PickTimerHandle;
	TMulticastDelegate<void()> OnDevToolsRequested;
	std::string LoadedUrl;
	bool bEditableElementFocused = false;
	bool bRadialMenuShown = false;

	// The local shared-document server's "ws://" address, written once by the shared-state module
	// when its server starts; empty before.
	static std::string LocalServerUrl;
	// The origin of the hosted HTML application, used when "-webuiurl=" is not given.
	static std::string HostedUiUrl;
	// The page URL's base: "-webuiurl=", else the hosted UI URL.
	static std::string GetPageBaseUrl();

protected:
	std::shared_ptr<SWidget> RebuildWidget() override;
	// The view at the frame rate; null when there is no browser.
	virtual std::shared_ptr<SWebBrowserUltra> CreateView(int32 FrameRate);
	// The texture the colour pick reads: the page's latest frame; null without a view or a frame.
	virtual std::shared_ptr<const FImage> GetBrowserTexture() const;

	std::shared_ptr<SWebBrowserUltra> WebBrowserWidget;

private:
	// A read ended, back on the game thread: the pick is armed again, and its colour, when it gave
	// one, goes to OnColorPicked.
	void CompleteColorPick(std::optional<FColor> Color);
};
