/*
 * Drives one browser page by sending DevTools commands and following the events of its session.
 * Opening is a chain of replies: creating the target yields its id, attaching yields the session
 * id, and the answer to Runtime.enable reports the window ready. Page commands go out under that
 * session id, so callers wait for OnReady before using the window. Results arrive through
 * callbacks, while HandleEvent keeps the address, load state and script contexts current and
 * routes binding calls to their handlers.
 */
#include "Platform/Browser/BrowserWindow.h"

#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Framework/Engine/ImageUtils.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

#include <optional>

std::shared_ptr<FBrowserWindow> FBrowserWindow::Create(std::shared_ptr<FWebBrowserSingleton> Browser, FReadyFunction OnReady)
{
	std::shared_ptr<FBrowserWindow> Window(new FBrowserWindow(std::move(Browser)));
	// The listener and the opening steps hold only a weak pointer, so they do not keep the window
	// alive. The caller must hold the returned pointer, or the opening stops without a call to
	// OnReady.
	std::weak_ptr<FBrowserWindow> Weak = Window;
	Window->ListenerHandle = Window->Browser->AddEventListener(
		[Weak](const std::string& Method, const std::shared_ptr<FJsonObject>& Params, const std::string& SessionId) {
			std::shared_ptr<FBrowserWindow> Self = Weak.lock();
			// SessionId is empty until the page is attached; without the emptiness test,
			// browser-level events that carry no session would match it.
			if (Self && !SessionId.empty() && SessionId == Self->SessionId)
			{
				Self->HandleEvent(Method, Params);
			}
		});

	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("url", "about:blank");
	Window->Browser->SendCommand(
		"Target.createTarget", Params, {}, ContinueOpening(Weak, OnReady, [OnReady](FBrowserWindow& Self, const FDevToolsReply& Reply) {
			Self.Attach(Reply.Result->GetStringField("targetId"), OnReady);
		}));
	return Window;
}

FDevToolsReplyFunction FBrowserWindow::ContinueOpening(
	std::weak_ptr<FBrowserWindow> Weak, FReadyFunction OnReady, std::function<void(FBrowserWindow& Self, const FDevToolsReply& Reply)> Next)
{
	// Wraps one opening step. A failed reply ends the chain through OnReady, and Next runs only on
	// success, so it may read Result directly. The locked pointer keeps the window alive while
	// Next runs.
	return [Weak = std::move(Weak), OnReady = std::move(OnReady), Next = std::move(Next)](const FDevToolsReply& Reply) {
		std::shared_ptr<FBrowserWindow> Self = Weak.lock();
		if (!Self)
		{
			return;
		}
		if (!Reply.bSuccess)
		{
			OnReady(false, Reply.Error);
			return;
		}
		Next(*Self, Reply);
	};
}

FBrowserWindow::FBrowserWindow(std::shared_ptr<FWebBrowserSingleton> InBrowser)
	: Browser(std::move(InBrowser))
{
}

FBrowserWindow::~FBrowserWindow()
{
	// Events stop before the fields are torn down. TargetId is empty if the opening never got as
	// far as a target, and then there is no page to close.
	Browser->RemoveEventListener(ListenerHandle);
	if (!TargetId.empty() && Browser->IsRunning())
	{
		auto Params = std::make_shared<FJsonObject>();
		Params->SetStringField("targetId", TargetId);
		Browser->SendCommand("Target.closeTarget", Params, {}, nullptr);
	}
}

void FBrowserWindow::Attach(const std::string& InTargetId, FReadyFunction OnReady)
{
	// Stored before attaching, so that the destructor can close the page even when the attach
	// fails.
	TargetId = InTargetId;
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("targetId", TargetId);
	// In flat mode the session's messages share the one connection and are marked with a session
	// id, which SendCommand and the event listener rely on.
	Params->SetBoolField("flatten", true);
	Browser->SendCommand("Target.attachToTarget", Params, {},
		ContinueOpening(weak_from_this(), OnReady, [OnReady](FBrowserWindow& Self, const FDevToolsReply& Reply) {
			// Must be set before the two commands below, because SendCommand reads it for each
			// message.
			Self.SessionId = Reply.Result->GetStringField("sessionId");
			Self.SendCommand("Page.enable", nullptr, nullptr);
			// The page is usable once its events are on: commands on one session are answered in order.
			Self.SendCommand(
				"Runtime.enable", nullptr, [OnReady](const FDevToolsReply& Enabled) { OnReady(Enabled.bSuccess, Enabled.Error); });
		}));
}

void FBrowserWindow::SendCommand(const std::string& Method, std::shared_ptr<FJsonObject> Params, FDevToolsReplyFunction OnReply)
{
	Browser->SendCommand(Method, std::move(Params), SessionId, std::move(OnReply));
}

void FBrowserWindow::Navigate(const std::string& InUrl, FDevToolsReplyFunction OnReply)
{
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("url", InUrl);
	// Cleared before the command goes out, so nobody mistakes the previous page's load for this
	// one. The reply does not mean the page has loaded; Page.loadEventFired sets the flag again.
	bLoaded = false;
	SendCommand("Page.navigate", Params, [OnReply = std::move(OnReply)](const FDevToolsReply& Reply) {
		std::string ErrorText;
		// The protocol answers Page.navigate without an error even when the address could not be
		// reached, and puts the cause in errorText, for example net::ERR_NAME_NOT_RESOLVED. The
		// caller gets a new reply with that text instead. OnReply is invoked unchecked, so it must
		// be callable.
		if (Reply.bSuccess && Reply.Result->TryGetStringField("errorText", ErrorText) && !ErrorText.empty())
		{
			FDevToolsReply Failed;
			Failed.Error = ErrorText;
			OnReply(Failed);
			return;
		}
		OnReply(Reply);
	});
}

void FBrowserWindow::Evaluate(const std::string& Expression, FEvaluationFunction OnResult, int64 ContextId)
{
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("expression", Expression);
	// Zero stands for the page's default context, so the field is left out.
	if (ContextId != 0)
	{
		Params->SetNumberField("contextId", static_cast<double>(ContextId));
	}
	// The result comes back as JSON data rather than as a handle to an object in the page. If the
	// expression yields a Promise, the reply waits until it settles.
	Params->SetBoolField("returnByValue", true);
	Params->SetBoolField("awaitPromise", true);
	SendCommand("Runtime.evaluate", Params, [OnResult = std::move(OnResult)](const FDevToolsReply& Reply) {
		FBrowserEvaluation Evaluation;
		if (!Reply.bSuccess)
		{
			Evaluation.Error = Reply.Error;
			OnResult(Evaluation);
			return;
		}
		std::shared_ptr<FJsonObject> Exception;
		// A script that throws still produces a successful reply, with the exception beside the
		// result. The description of the thrown object is preferred; the general text is used when
		// there is none.
		if (Reply.Result->TryGetObjectField("exceptionDetails", Exception))
		{
			std::shared_ptr<FJsonObject> Thrown;
			if (!Exception->TryGetObjectField("exception", Thrown) || !Thrown->TryGetStringField("description", Evaluation.Error))
			{
				Evaluation.Error = Exception->GetStringField("text");
			}
			OnResult(Evaluation);
			return;
		}
		std::shared_ptr<FJsonObject> Result;
		if (Reply.Result->TryGetObjectField("result", Result))
		{
			// An expression that yields undefined has no value field and still counts as a
			// success.
			Evaluation.Value = Result->TryGetField("value");
		}
		Evaluation.bSuccess = true;
		OnResult(Evaluation);
	});
}

void FBrowserWindow::HandleEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params)
{
	if (Method == "Page.frameNavigated")
	{
		std::shared_ptr<FJsonObject> Frame;
		std::string ParentId;
		// Only a child frame has a parentId, so a navigation inside an iframe leaves the window's
		// address and load state alone.
		if (Params->TryGetObjectField("frame", Frame) && !Frame->TryGetStringField("parentId", ParentId))
		{
			Url = Frame->GetStringField("url");
			bLoaded = false;
		}
	}
	else if (Method == "Page.loadEventFired")
	{
		bLoaded = true;
	}
	else if (Method == "Runtime.executionContextCreated")
	{
		std::shared_ptr<FJsonObject> Context;
		int64 ContextId = 0;
		if (Params->TryGetObjectField("context", Context) && Context->TryGetNumberField("id", ContextId))
		{
			// HandleBindingCalled looks the origin up here, because a binding event names only the
			// context's id.
			ContextOrigins[ContextId] = Context->GetStringField("origin");
		}
	}
	else if (Method == "Runtime.executionContextDestroyed")
	{
		int64 ContextId = 0;
		if (Params->TryGetNumberField("executionContextId", ContextId))
		{
			ContextOrigins.erase(ContextId);
		}
	}
	else if (Method == "Runtime.executionContextsCleared")
	{
		ContextOrigins.clear();
	}
	else if (Method == "Runtime.bindingCalled")
	{
		HandleBindingCalled(Params);
	}
	// Runs after the window's own state has been updated, so an observer of a navigation already
	// sees the new address.
	if (EventObserver)
	{
		// A copy: the observer may replace itself.
		const FEventFunction Observer = EventObserver;
		Observer(Method, Params);
	}
}

void FBrowserWindow::AddBinding(const std::string& Name, FBindingFunction OnCall, FDevToolsReplyFunction OnReply)
{
	// Registered before the command is sent, so the handler is in place for the first call. Adding
	// a name again replaces its handler.
	Bindings[Name] = std::move(OnCall);
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("name", Name);
	SendCommand("Runtime.addBinding", Params, std::move(OnReply));
}

void FBrowserWindow::AddScriptOnNewDocument(const std::string& Source, FDevToolsReplyFunction OnReply)
{
	// The script runs in documents created from now on, before their own scripts. The document
	// already open is not affected and needs Evaluate.
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("source", Source);
	SendCommand("Page.addScriptToEvaluateOnNewDocument", Params, std::move(OnReply));
}

void FBrowserWindow::HandleBindingCalled(const std::shared_ptr<FJsonObject>& Params)
{
	// A call under a name without a handler is dropped.
	auto Found = Bindings.find(Params->GetStringField("name"));
	if (Found == Bindings.end())
	{
		return;
	}
	int64 ContextId = 0;
	std::string Origin;
	// Origin stays empty when the context is not known, for instance because it has already been
	// destroyed, so a handler must not take an empty origin for a known page. The context id is
	// passed on so that the answer can be evaluated where the call came from.
	if (Params->TryGetNumberField("executionContextId", ContextId))
	{
		auto Context = ContextOrigins.find(ContextId);
		if (Context != ContextOrigins.end())
		{
			Origin = Context->second;
		}
	}
	// A copy: the handler may add or replace bindings.
	const FBindingFunction OnCall = Found->second;
	OnCall(Params->GetStringField("payload"), Origin, ContextId);
}

void FBrowserWindow::SetDeviceMetrics(int32 CssWidth, int32 CssHeight, double DeviceScaleFactor, FDevToolsReplyFunction OnReply)
{
	// The size is in CSS pixels and the scale multiplies it: 800 by 600 at a factor of 2 is
	// rendered as 1600 by 1200 device pixels.
	auto Params = std::make_shared<FJsonObject>();
	Params->SetNumberField("width", CssWidth);
	Params->SetNumberField("height", CssHeight);
	Params->SetNumberField("deviceScaleFactor", DeviceScaleFactor);
	Params->SetBoolField("mobile", false);
	SendCommand("Emulation.setDeviceMetricsOverride", Params, std::move(OnReply));
}

void FBrowserWindow::SetTransparentBackground(FDevToolsReplyFunction OnReply)
{
	auto Color = std::make_shared<FJsonObject>();
	Color->SetNumberField("r", 0);
	Color->SetNumberField("g", 0);
	Color->SetNumberField("b", 0);
	// Zero alpha replaces the browser's default white, so areas the page does not paint come out
	// transparent in CaptureFrame.
	Color->SetNumberField("a", 0);
	auto Params = std::make_shared<FJsonObject>();
	Params->SetObjectField("color", Color);
	SendCommand("Emulation.setDefaultBackgroundColorOverride", Params, std::move(OnReply));
}

void FBrowserWindow::CaptureFrame(FFrameFunction OnFrame)
{
	auto Params = std::make_shared<FJsonObject>();
	// PNG is lossless and keeps the alpha channel, which a JPEG capture would lose.
	Params->SetStringField("format", "png");
	Params->SetBoolField("fromSurface", true);
	// The weak pointer guards only LatestFrame: OnFrame is called even if the window is gone when
	// the reply arrives. It is invoked unchecked, so it must be callable.
	SendCommand("Page.captureScreenshot", Params, [Weak = weak_from_this(), OnFrame = std::move(OnFrame)](const FDevToolsReply& Reply) {
		FBrowserFrame Frame;
		if (!Reply.bSuccess)
		{
			Frame.Error = Reply.Error;
			OnFrame(Frame);
			return;
		}
		const std::optional<std::vector<uint8>> Png = FBase64::Decode(Reply.Result->GetStringField("data"));
		auto Image = std::make_shared<FImage>();
		// The test for failed Base64 comes first, as Png may be dereferenced only when it holds
		// data.
		if (!Png || !FImageUtils::DecompressImage(*Png, *Image))
		{
			Frame.Error = "the browser's frame is not a readable PNG";
			OnFrame(Frame);
			return;
		}
		Frame.bSuccess = true;
		Frame.Image = std::move(Image);
		if (std::shared_ptr<FBrowserWindow> Self = Weak.lock())
		{
			// Updated before OnFrame runs, so the callback finds the new frame in the window. A
			// failed capture leaves the last good frame in place.
			Self->LatestFrame = Frame.Image;
		}
		OnFrame(Frame);
	});
}

namespace
{
	const char* MouseEventTypeName(EBrowserMouseEventType Type)
	{
		// Without a default case, compilers can warn when a new enumerator is not handled. The
		// return after the switch covers Moved and values outside the enum.
		switch (Type)
		{
			case EBrowserMouseEventType::Pressed:
				return "mousePressed";
			case EBrowserMouseEventType::Released:
				return "mouseReleased";
			case EBrowserMouseEventType::Wheel:
				return "mouseWheel";
			case EBrowserMouseEventType::Moved:
				break;
		}
		return "mouseMoved";
	}

	const char* MouseButtonName(EBrowserMouseButton Button)
	{
		switch (Button)
		{
			case EBrowserMouseButton::Left:
				return "left";
			case EBrowserMouseButton::Middle:
				return "middle";
			case EBrowserMouseButton::Right:
				return "right";
			case EBrowserMouseButton::None:
				break;
		}
		return "none";
	}

	// The "buttons" bit mask the page reads while a button is held.
	int32 MouseButtonsHeld(const FBrowserMouseEvent& Event)
	{
		if (Event.Type != EBrowserMouseEventType::Pressed)
		{
			return 0;
		}
		// These are the DOM's bits, in which right is 2 and middle is 4. The enum lists Middle
		// before Right, so the mask cannot be computed from the enumerator's value.
		switch (Event.Button)
		{
			case EBrowserMouseButton::Left:
				return 1;
			case EBrowserMouseButton::Right:
				return 2;
			case EBrowserMouseButton::Middle:
				return 4;
			case EBrowserMouseButton::None:
				break;
		}
		return 0;
	}

	const char* KeyEventTypeName(const FBrowserKeyEvent& Event)
	{
		switch (Event.Type)
		{
			case EBrowserKeyEventType::KeyUp:
				return "keyUp";
			case EBrowserKeyEventType::Char:
				return "char";
			case EBrowserKeyEventType::KeyDown:
				break;
		}
		// A key down that types nothing must not insert text.
		return Event.Text.empty() ? "rawKeyDown" : "keyDown";
	}
} // namespace

void FBrowserWindow::DispatchMouseEvent(const FBrowserMouseEvent& Event, FDevToolsReplyFunction OnReply)
{
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("type", MouseEventTypeName(Event.Type));
	Params->SetNumberField("x", Event.X);
	Params->SetNumberField("y", Event.Y);
	// The bits are passed on unchanged, as EBrowserModifier has the protocol's values: Control
	// with Shift is 2 + 8 = 10.
	Params->SetNumberField("modifiers", Event.Modifiers);
	Params->SetStringField("button", MouseButtonName(Event.Button));
	Params->SetNumberField("buttons", MouseButtonsHeld(Event));
	Params->SetNumberField("clickCount", Event.ClickCount);
	// A wheel event needs both deltas, even when one of them is zero; the other types go without
	// them.
	if (Event.Type == EBrowserMouseEventType::Wheel)
	{
		Params->SetNumberField("deltaX", Event.DeltaX);
		Params->SetNumberField("deltaY", Event.DeltaY);
	}
	SendCommand("Input.dispatchMouseEvent", Params, std::move(OnReply));
}

void FBrowserWindow::DispatchKeyEvent(const FBrowserKeyEvent& Event, FDevToolsReplyFunction OnReply)
{
	auto Params = std::make_shared<FJsonObject>();
	Params->SetStringField("type", KeyEventTypeName(Event));
	Params->SetNumberField("modifiers", Event.Modifiers);
	// Empty strings and a zero key code are left out, so the protocol's defaults apply. A Char
	// event may therefore carry nothing but its text.
	if (!Event.Key.empty())
	{
		Params->SetStringField("key", Event.Key);
	}
	if (!Event.Code.empty())
	{
		Params->SetStringField("code", Event.Code);
	}
	if (!Event.Text.empty())
	{
		Params->SetStringField("text", Event.Text);
		Params->SetStringField("unmodifiedText", Event.Text);
	}
	if (Event.WindowsVirtualKeyCode != 0)
	{
		Params->SetNumberField("windowsVirtualKeyCode", Event.WindowsVirtualKeyCode);
	}
	SendCommand("Input.dispatchKeyEvent", Params, std::move(OnReply));
}
