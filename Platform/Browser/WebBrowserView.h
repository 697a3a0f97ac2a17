// SWebBrowserView: shows one page of the program's headless browser. It loads URLs, runs scripts,
// binds objects into the page (window.ue.<name>, one function per reflected function, each call
// answered by calling the object's function on the game thread), keeps the page's frames coming at
// its frame rate, hands input to the page and reports the page's load, pop-ups and focused node.
//
// The page is held to its origin, the origin of the last URL loaded: only documents of that origin
// get answers from bound objects or may report focus, a main-frame navigation to another origin is
// stopped, and no pop-up ever opens (the browser's new target is closed at once; the request goes
// to OnBeforePopup and, when not blocked, OnCreateWindow).
//
// Without a browser the view is inert: nothing loads, nothing is bound, no frames come.
#pragma once

#include "Platform/Browser/BrowserKeyEvent.h"
#include "Platform/Browser/BrowserMouseEvent.h"
#include "Platform/Browser/WebBrowserPopupWindow.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/Image.h"
#include "Platform/Framework/Slate/Widget.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FBrowserWindow;
class FJsonObject;
class FWebBrowserSingleton;
class SWindow;
class UObject;

class SWebBrowserView : public SWidget
{
public:
	// True blocks the pop-up.
	using FOnBeforePopup = TDelegate<bool(const std::string& Url, const std::string& FrameName)>;
	// True when the application made a window for the pop-up.
	using FOnCreateWindow =
		TDelegate<bool(const std::weak_ptr<FWebBrowserPopupWindow>& Window, const FWebBrowserPopupFeatures& Features)>;
	using FOnCloseWindow = TDelegate<bool(const std::weak_ptr<FWebBrowserPopupWindow>& Window)>;
	// The page's focused node changed: one string entry when none is focused, else its node type,
	// tag name, editable flag, name, and left, top, width and height in CSS pixels.
	using FOnFocusedNodeChanged = std::function<void(const FJsonValueArrayType& Arguments)>;

	struct FArguments
	{
		std::string InitialURL;
		bool bShowErrorMessage = true;
		bool bSupportsTransparency = false;
		int32 BrowserFrameRate = 24;
		TDelegate<void()> OnLoadCompleted;
		FOnBeforePopup OnBeforePopup;
		FOnCreateWindow OnCreateWindow;
		FOnCloseWindow OnCloseWindow;
	};

	// Opens the view's page on the browser; null Browser, or one that is not running, makes an
	// inert view.
	static std::shared_ptr<SWebBrowserView> Create(FArguments InArgs, std::shared_ptr<FWebBrowserSingleton> Browser);
	~SWebBrowserView() override;

	// The page's browser window, null when there is none.
	const std::shared_ptr<FBrowserWindow>& GetBrowserWindow() const { return Window; }
	bool HasBrowserWindow() const { return Window != nullptr; }
	// True once the page can take commands; commands given earlier wait for it.
	bool IsReady() const { return bReady; }
	int32 GetBrowserFrameRate() const { return Args.BrowserFrameRate; }

	// The origin of the URL becomes the page's origin.
	void LoadURL(const std::string& Url);
	// The main frame's current URL; empty before a page has loaded or without a browser.
	std::string GetUrl() const;
	const std::string& GetPageOrigin() const { return PageOrigin; }
	void ExecuteJavascript(const std::string& Script);
	// Binds the object's reflected functions under window.ue.<Name>, in the current document and
	// every later one (a permanent binding stays across loads; both kinds stay until unbound).
	void BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent);
	// Drops the binding; the page keeps the functions, whose calls are then refused.
	void UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent);
	std::vector<std::string> GetBoundNames() const;

	// The window that holds the view, null for none.
	void SetParentWindow(const std::shared_ptr<SWindow>& InParentWindow) { ParentWindow = InParentWindow; }
	std::shared_ptr<SWindow> GetParentWindow() const { return ParentWindow.lock(); }
	// The headless browser paints in software, so its frames are never mirrored.
	bool UsesAcceleratedPaint() const { return false; }

	// The page covers this many device pixels at this DPI scale; its layout size is their CSS size.
	void SetViewSize(FIntPoint DevicePixels, float DPIScale);
	FIntPoint GetViewSize() const { return ViewSize; }
	float GetDPIScale() const { return DPIScale; }
	// The page's latest frame in device pixels, null before the first. Frames come at the frame
	// rate while the core ticker runs; CaptureFrameNow asks for one at once.
	std::shared_ptr<const FImage> GetTexture() const;
	void CaptureFrameNow();

	// Input at a position in device pixels of the view.
	void SendMouseEvent(EBrowserMouseEventType Type, FVector2D DevicePosition, EBrowserMouseButton Button, int32 ClickCount,
		FVector2D WheelDelta = FVector2D(0.0, 0.0), int32 Modifiers = 0);
	void SendKeyEvent(const FBrowserKeyEvent& Event);

	void SetOnFocusedNodeChanged(FOnFocusedNodeChanged InHandler) { OnFocusedNodeChanged = std::move(InHandler); }
	// Main-frame navigations to another origin that were stopped, in order.
	const std::vector<std::string>& GetStoppedNavigations() const { return StoppedNavigations; }
	// Calls and reports refused for their context's origin.
	int32 GetRefusedCallCount() const { return RefusedCalls; }

	// The name of the one binding channel the bootstrap calls.
	static constexpr const char* ChannelName = "__bfUeChannel";

private:
	struct FBoundObject
	{
		std::string Name;
		TWeakObjectPtr<UObject> Object;
		bool bPermanent = true;
	};

	SWebBrowserView(FArguments InArgs, std::shared_ptr<FWebBrowserSingleton> InBrowser);
	void Open();
	// Runs Command now when the page is ready, else once it is.
	void WhenReady(std::function<void(FBrowserWindow& Page)> Command);
	void HandleReady();
	void HandleEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params);
	void HandleBrowserEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params);
	void HandleRequestPaused(const std::shared_ptr<FJsonObject>& Params);
	void HandleWindowOpen(const std::shared_ptr<FJsonObject>& Params);
	void HandleChannelCall(const std::string& Payload, const std::string& Origin, int64 ContextId);
	// Answers one call of a bound function in the calling context.
	void AnswerCall(const FJsonObject& Call, int64 ContextId);
	void Settle(int64 ContextId, int64 CallId, bool bSuccess, const std::string& ResultJson, const std::string& Reason);
	// The bootstrap for the current bindings, for new documents and the current one.
	void RefreshBootstrap();
	void ApplyDeviceMetrics();
	bool TickFrames(float DeltaSeconds);

	FArguments Args;
	std::shared_ptr<FWebBrowserSingleton> Browser;
	std::shared_ptr<FBrowserWindow> Window;
	int32 BrowserListener = 0;
	bool bReady = false;
	std::vector<std::function<void(FBrowserWindow& Page)>> WaitingCommands;
	std::string PageOrigin;
	std::vector<FBoundObject> BoundObjects;
	// The bootstrap last given to the page, and its new-document script ids.
	std::string AppliedBootstrap;
	std::vector<std::string> BootstrapScriptIds;
	// Pop-ups the application made a window for, until they close.
	std::vector<std::shared_ptr<FWebBrowserPopupWindow>> Popups;
	std::weak_ptr<SWindow> ParentWindow;
	FIntPoint ViewSize{0, 0};
	float DPIScale = 1.0f;
	uint64 FrameTicker = 0;
	float SecondsSinceFrame = 0.0f;
	bool bFrameInFlight = false;
	uint64 FrameRequests = 0;
	std::chrono::steady_clock::time_point FrameRequestedAt;
	static constexpr std::chrono::seconds FrameAnswerPatience{2};
	FOnFocusedNodeChanged OnFocusedNodeChanged;
	std::vector<std::string> StoppedNavigations;
	int32 RefusedCalls = 0;
};
