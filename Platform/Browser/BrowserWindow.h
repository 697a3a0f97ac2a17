// One page of the headless browser: its own target, attached as a session, with navigation,
// script evaluation, the main frame's URL and load state, its size, its frames and its input.
// Replies come on the game thread.
#pragma once

#include "Platform/Browser/BrowserFrame.h"
#include "Platform/Browser/BrowserKeyEvent.h"
#include "Platform/Browser/BrowserMouseEvent.h"
#include "Platform/Browser/DevToolsReply.h"
#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class FWebBrowserSingleton;
class FJsonObject;
class FJsonValue;

struct FBrowserEvaluation
{
	bool bSuccess = false;
	// The script's value, by value (a Promise is awaited).
	std::shared_ptr<FJsonValue> Value;
	// Why it failed: the browser's error or the script's exception text.
	std::string Error;
};

class FBrowserWindow : public std::enable_shared_from_this<FBrowserWindow>
{
public:
	using FReadyFunction = std::function<void(bool bReady, const std::string& Error)>;
	using FEvaluationFunction = std::function<void(const FBrowserEvaluation& Evaluation)>;
	using FFrameFunction = std::function<void(const FBrowserFrame& Frame)>;
	// A page script called a binding: its one string argument, the origin of the script's context
	// (empty when the browser never announced that context) and that context's id.
	using FBindingFunction = std::function<void(const std::string& Payload, const std::string& Origin, int64 ContextId)>;

	// Opens a blank page; OnReady says whether it can be used. Without a browser it fails at the
	// next pump.
	static std::shared_ptr<FBrowserWindow> Create(std::shared_ptr<FWebBrowserSingleton> Browser, FReadyFunction OnReady);
	~FBrowserWindow();

	using FEventFunction = std::function<void(const std::string& Method, const std::shared_ptr<FJsonObject>& Params)>;

	bool IsReady() const { return !SessionId.empty(); }
	// The page's target, which is also its main frame's id.
	const std::string& GetTargetId() const { return TargetId; }
	// Sees every event of the page's session after the window has handled it.
	void SetEventObserver(FEventFunction InObserver) { EventObserver = std::move(InObserver); }
	// The main frame's URL after its last navigation, and whether that document has loaded.
	const std::string& GetUrl() const { return Url; }
	bool IsLoaded() const { return bLoaded; }

	// Navigates the main frame; the reply fails with the browser's reason when the URL cannot be
	// reached. IsLoaded turns true when the new document's load event fires.
	void Navigate(const std::string& InUrl, FDevToolsReplyFunction OnReply);
	// Evaluates in the main frame's current context, or in ContextId when it is not 0.
	void Evaluate(const std::string& Expression, FEvaluationFunction OnResult, int64 ContextId = 0);
	// Adds window.<Name>(payload) to every document of the page from now on; OnCall runs for each call.
	void AddBinding(const std::string& Name, FBindingFunction OnCall, FDevToolsReplyFunction OnReply);
	// Runs Source in every new document before the page's own scripts.
	void AddScriptOnNewDocument(const std::string& Source, FDevToolsReplyFunction OnReply);
	// The page's layout size in CSS pixels and how many device pixels one of them covers; frames
	// come in device pixels.
	void SetDeviceMetrics(int32 CssWidth, int32 CssHeight, double DeviceScaleFactor, FDevToolsReplyFunction OnReply);
	// Where the page draws nothing its frames stay transparent, instead of the browser's white.
	void SetTransparentBackground(FDevToolsReplyFunction OnReply);
	// Captures what the page shows now as a PNG and decodes it; a frame that comes is also kept as
	// the latest one.
	void CaptureFrame(FFrameFunction OnFrame);
	// The last frame captured, null before the first.
	const std::shared_ptr<const FImage>& GetLatestFrame() const { return LatestFrame; }
	void DispatchMouseEvent(const FBrowserMouseEvent& Event, FDevToolsReplyFunction OnReply);
	void DispatchKeyEvent(const FBrowserKeyEvent& Event, FDevToolsReplyFunction OnReply);
	// Sends a command to this page's session.
	void SendCommand(const std::string& Method, std::shared_ptr<FJsonObject> Params, FDevToolsReplyFunction OnReply);

private:
	FBrowserWindow(std::shared_ptr<FWebBrowserSingleton> InBrowser);
	// A reply handler for one step of opening: skipped once the window is gone, OnReady(false) on
	// failure, else the next step.
	static FDevToolsReplyFunction ContinueOpening(std::weak_ptr<FBrowserWindow> Weak, FReadyFunction OnReady,
		std::function<void(FBrowserWindow& Self, const FDevToolsReply& Reply)> Next);
	void Attach(const std::string& TargetId, FReadyFunction OnReady);
	void HandleEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params);
	void HandleBindingCalled(const std::shared_ptr<FJsonObject>& Params);

	std::shared_ptr<FWebBrowserSingleton> Browser;
	int32 ListenerHandle = 0;
	std::string TargetId;
	std::string SessionId;
	std::string Url;
	bool bLoaded = false;
	std::shared_ptr<const FImage> LatestFrame;
	std::unordered_map<int64, std::string> ContextOrigins;
	std::unordered_map<std::string, FBindingFunction> Bindings;
	FEventFunction EventObserver;
};
