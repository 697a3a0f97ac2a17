#include "Platform/Browser/WebBrowserView.h"

#include "Platform/Browser/BindingBootstrap.h"
#include "Platform/Browser/BrowserWindow.h"
#include "Platform/Browser/UrlOrigin.h"
#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Framework/Tick/Ticker.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/Json/JsonFunctionCall.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Function.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace
{
	// The reflected functions of the object's class and its supers, each name once.
	std::vector<std::string> ReflectedFunctionNames(const UObject& Object)
	{
		std::vector<std::string> Names;
		std::set<std::string> Seen;
		for (const UClass* Class = Object.GetClass(); Class != nullptr; Class = Class->GetSuperClass())
		{
			for (const UFunction* Function : Class->GetOwnFunctions())
			{
				std::string Lower = Function->GetName();
				std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
				if (Seen.insert(Lower).second)
				{
					Names.push_back(Function->GetName());
				}
			}
		}
		return Names;
	}

	std::string Joined(const FJsonValueArrayType& Entries)
	{
		std::string Out;
		for (const std::shared_ptr<FJsonValue>& Entry : Entries)
		{
			std::string Text;
			if (Entry && Entry->TryGetString(Text))
			{
				Out += (Out.empty() ? "" : ",") + Text;
			}
		}
		return Out;
	}
} // namespace

std::shared_ptr<SWebBrowserView> SWebBrowserView::Create(FArguments InArgs, std::shared_ptr<FWebBrowserSingleton> Browser)
{
	std::shared_ptr<SWebBrowserView> View(new SWebBrowserView(std::move(InArgs), std::move(Browser)));
	if (View->Browser && View->Browser->EnsureStarted())
	{
		View->Open();
		if (!View->Args.InitialURL.empty())
		{
			View->LoadURL(View->Args.InitialURL);
		}
	}
	return View;
}

SWebBrowserView::SWebBrowserView(FArguments InArgs, std::shared_ptr<FWebBrowserSingleton> InBrowser)
	: Args(std::move(InArgs))
	, Browser(std::move(InBrowser))
{
}

SWebBrowserView::~SWebBrowserView()
{
	if (FrameTicker != 0)
	{
		FTSTicker::GetCoreTicker().RemoveTicker(FrameTicker);
	}
	if (Browser && BrowserListener != 0)
	{
		Browser->RemoveEventListener(BrowserListener);
	}
}

void SWebBrowserView::Open()
{
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	Window = FBrowserWindow::Create(Browser, [Weak](bool bOpened, const std::string& Error) {
		std::shared_ptr<SWebBrowserView> Self = Weak.lock();
		if (!Self)
		{
			return;
		}
		if (!bOpened)
		{
			std::fprintf(stderr, "WebBrowser: the page could not be opened (%s)\n", Error.c_str());
			Self->WaitingCommands.clear();
			return;
		}
		Self->HandleReady();
	});
	BrowserListener =
		Browser->AddEventListener([Weak](const std::string& Method, const std::shared_ptr<FJsonObject>& Params, const std::string& SessionId) {
			std::shared_ptr<SWebBrowserView> Self = Weak.lock();
			if (Self && SessionId.empty())
			{
				Self->HandleBrowserEvent(Method, Params);
			}
		});
	FrameTicker = FTSTicker::GetCoreTicker().AddTicker(FTSTicker::FTickerDelegate::CreateLambda([Weak](float DeltaSeconds) {
		std::shared_ptr<SWebBrowserView> Self = Weak.lock();
		return Self && Self->TickFrames(DeltaSeconds);
	}));
}

void SWebBrowserView::WhenReady(std::function<void(FBrowserWindow& Page)> Command)
{
	if (!Window)
	{
		return;
	}
	if (bReady)
	{
		Command(*Window);
		return;
	}
	WaitingCommands.push_back(std::move(Command));
}

void SWebBrowserView::HandleReady()
{
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	Window->SetEventObserver([Weak](const std::string& Method, const std::shared_ptr<FJsonObject>& Params) {
		if (std::shared_ptr<SWebBrowserView> Self = Weak.lock())
		{
			Self->HandleEvent(Method, Params);
		}
	});
	Window->AddBinding(
		ChannelName,
		[Weak](const std::string& Payload, const std::string& Origin, int64 ContextId) {
			if (std::shared_ptr<SWebBrowserView> Self = Weak.lock())
			{
				Self->HandleChannelCall(Payload, Origin, ContextId);
			}
		},
		nullptr);
	if (Args.bSupportsTransparency)
	{
		Window->SetTransparentBackground(nullptr);
	}
	// Every document request of the page pauses, so that the main frame cannot leave the origin.
	auto Pattern = std::make_shared<FJsonObject>();
	Pattern->SetStringField("urlPattern", "*");
	Pattern->SetStringField("resourceType", "Document");
	Pattern->SetStringField("requestStage", "Request");
	auto FetchParams = std::make_shared<FJsonObject>();
	FetchParams->SetArrayField("patterns", {std::make_shared<FJsonValueObject>(Pattern)});
	Window->SendCommand("Fetch.enable", FetchParams, nullptr);
	// Pop-ups become targets of their own, which are closed as soon as they appear.
	auto Discover = std::make_shared<FJsonObject>();
	Discover->SetBoolField("discover", true);
	Browser->SendCommand("Target.setDiscoverTargets", Discover, {}, nullptr);

	bReady = true;
	ApplyDeviceMetrics();
	const std::vector<std::function<void(FBrowserWindow& Page)>> Waiting = std::move(WaitingCommands);
	WaitingCommands.clear();
	for (const std::function<void(FBrowserWindow& Page)>& Command : Waiting)
	{
		Command(*Window);
	}
	RefreshBootstrap();
}

void SWebBrowserView::LoadURL(const std::string& Url)
{
	PageOrigin = FUrlOrigin::Of(Url);
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	WhenReady([Weak, Url](FBrowserWindow& Page) {
		Page.Navigate(Url, [Weak, Url](const FDevToolsReply& Reply) {
			std::shared_ptr<SWebBrowserView> Self = Weak.lock();
			if (!Self || Reply.bSuccess)
			{
				return;
			}
			std::fprintf(stderr, "WebBrowser: %s could not be loaded (%s)\n", Url.c_str(), Reply.Error.c_str());
			if (!Self->Args.bShowErrorMessage && Self->Window)
			{
				// The browser's error page would cover the view; an empty page shows nothing.
				Self->Window->Navigate("about:blank", [](const FDevToolsReply&) {});
			}
		});
	});
}

std::string SWebBrowserView::GetUrl() const
{
	return Window ? Window->GetUrl() : std::string();
}

void SWebBrowserView::ExecuteJavascript(const std::string& Script)
{
	WhenReady([Script](FBrowserWindow& Page) { Page.Evaluate(Script, [](const FBrowserEvaluation&) {}); });
}

void SWebBrowserView::BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent)
{
	if (!Window || Object == nullptr)
	{
		return;
	}
	auto Found = std::find_if(BoundObjects.begin(), BoundObjects.end(), [&](const FBoundObject& Bound) { return Bound.Name == Name; });
	if (Found != BoundObjects.end())
	{
		Found->Object = Object;
		Found->bPermanent = bIsPermanent;
	}
	else
	{
		BoundObjects.push_back({Name, Object, bIsPermanent});
	}
	RefreshBootstrap();
}

void SWebBrowserView::UnbindUObject(const std::string& Name, UObject* Object, bool /*bIsPermanent*/)
{
	std::erase_if(BoundObjects, [&](const FBoundObject& Bound) { return Bound.Name == Name && Bound.Object.Get(true) == Object; });
}

std::vector<std::string> SWebBrowserView::GetBoundNames() const
{
	std::vector<std::string> Names;
	for (const FBoundObject& Bound : BoundObjects)
	{
		Names.push_back(Bound.Name);
	}
	return Names;
}

void SWebBrowserView::RefreshBootstrap()
{
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	WhenReady([Weak](FBrowserWindow& Page) {
		std::shared_ptr<SWebBrowserView> Self = Weak.lock();
		if (!Self)
		{
			return;
		}
		std::vector<FBoundObjectShape> Shapes;
		for (const FBoundObject& Bound : Self->BoundObjects)
		{
			if (const UObject* Object = Bound.Object.Get())
			{
				Shapes.push_back({Bound.Name, ReflectedFunctionNames(*Object)});
			}
		}
		const std::string Script = FBindingBootstrap::BuildFocusReportScript(ChannelName) + FBindingBootstrap::BuildScript(ChannelName, Shapes);
		if (Script == Self->AppliedBootstrap)
		{
			return;
		}
		Self->AppliedBootstrap = Script;
		for (const std::string& Identifier : Self->BootstrapScriptIds)
		{
			auto Remove = std::make_shared<FJsonObject>();
			Remove->SetStringField("identifier", Identifier);
			Page.SendCommand("Page.removeScriptToEvaluateOnNewDocument", Remove, nullptr);
		}
		Self->BootstrapScriptIds.clear();
		Page.AddScriptOnNewDocument(Script, [Weak](const FDevToolsReply& Reply) {
			std::shared_ptr<SWebBrowserView> Added = Weak.lock();
			std::string Identifier;
			if (Added && Reply.bSuccess && Reply.Result->TryGetStringField("identifier", Identifier))
			{
				Added->BootstrapScriptIds.push_back(Identifier);
			}
		});
		// Objects bound after the document started reach it too.
		Page.Evaluate(Script, [](const FBrowserEvaluation&) {});
	});
}

void SWebBrowserView::HandleEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params)
{
	if (Method == "Page.loadEventFired")
	{
		Args.OnLoadCompleted.ExecuteIfBound();
	}
	else if (Method == "Fetch.requestPaused")
	{
		HandleRequestPaused(Params);
	}
	else if (Method == "Page.windowOpen")
	{
		HandleWindowOpen(Params);
	}
}

void SWebBrowserView::HandleBrowserEvent(const std::string& Method, const std::shared_ptr<FJsonObject>& Params)
{
	std::shared_ptr<FJsonObject> Target;
	std::string OpenerId;
	if (Method != "Target.targetCreated" || !Window || !Params->TryGetObjectField("targetInfo", Target)
		|| !Target->TryGetStringField("openerId", OpenerId) || OpenerId != Window->GetTargetId())
	{
		return;
	}
	auto Close = std::make_shared<FJsonObject>();
	Close->SetStringField("targetId", Target->GetStringField("targetId"));
	Browser->SendCommand("Target.closeTarget", Close, {}, nullptr);
}

void SWebBrowserView::HandleRequestPaused(const std::shared_ptr<FJsonObject>& Params)
{
	auto Answer = std::make_shared<FJsonObject>();
	Answer->SetStringField("requestId", Params->GetStringField("requestId"));
	std::shared_ptr<FJsonObject> Request;
	const std::string Url = Params->TryGetObjectField("request", Request) ? Request->GetStringField("url") : std::string();
	const bool bMainFrame = Params->GetStringField("frameId") == Window->GetTargetId();
	if (!bMainFrame || FUrlOrigin::Of(Url) == PageOrigin)
	{
		Window->SendCommand("Fetch.continueRequest", Answer, nullptr);
		return;
	}
	// A document answered "no content" is not shown: the page stays where it is.
	std::fprintf(stderr, "WebBrowser: stopped the page leaving %s for %s\n", PageOrigin.c_str(), Url.c_str());
	StoppedNavigations.push_back(Url);
	Answer->SetNumberField("responseCode", 204);
	Window->SendCommand("Fetch.fulfillRequest", Answer, nullptr);
}

void SWebBrowserView::HandleWindowOpen(const std::shared_ptr<FJsonObject>& Params)
{
	const std::string Url = Params->GetStringField("url");
	const std::string FrameName = Params->GetStringField("windowName");
	const FJsonValueArrayType* FeatureTexts = nullptr;
	const FWebBrowserPopupFeatures Features =
		FWebBrowserPopupFeatures::Parse(Params->TryGetArrayField("windowFeatures", FeatureTexts) ? Joined(*FeatureTexts) : std::string());
	if (Args.OnBeforePopup.ExecuteIfBound(Url, FrameName).value_or(false))
	{
		return;
	}
	auto Popup = std::make_shared<FWebBrowserPopupWindow>(Url, Features);
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	Popup->SetOnClosing([Weak](const std::weak_ptr<FWebBrowserPopupWindow>& Closing) {
		std::shared_ptr<SWebBrowserView> Self = Weak.lock();
		if (!Self)
		{
			return;
		}
		Self->Args.OnCloseWindow.ExecuteIfBound(Closing);
		std::erase_if(Self->Popups, [&](const std::shared_ptr<FWebBrowserPopupWindow>& Open) { return Open == Closing.lock(); });
	});
	if (Args.OnCreateWindow.ExecuteIfBound(Popup, Features).value_or(false))
	{
		Popups.push_back(Popup);
	}
}

void SWebBrowserView::HandleChannelCall(const std::string& Payload, const std::string& Origin, int64 ContextId)
{
	if (PageOrigin.empty() || Origin != PageOrigin)
	{
		++RefusedCalls;
		std::fprintf(stderr, "WebBrowser: refused a call from %s, which is not the page's origin\n", Origin.c_str());
		return;
	}
	std::shared_ptr<FJsonObject> Message;
	if (!FJsonSerializer::Deserialize(Payload, Message) || !Message)
	{
		std::fprintf(stderr, "WebBrowser: the page sent a call that is not a JSON object\n");
		return;
	}
	if (const std::shared_ptr<FJsonValue> Focus = Message->GetField("focus", EJson::Array))
	{
		if (OnFocusedNodeChanged)
		{
			OnFocusedNodeChanged(Focus->AsArray());
		}
		return;
	}
	AnswerCall(*Message, ContextId);
}

void SWebBrowserView::AnswerCall(const FJsonObject& Call, int64 ContextId)
{
	int64 CallId = 0;
	if (!Call.HasTypedField("call", EJson::Number) || !Call.TryGetNumberField("call", CallId))
	{
		std::fprintf(stderr, "WebBrowser: the page sent a call without a call number\n");
		return;
	}
	const std::shared_ptr<FJsonValue> ObjectName = Call.GetField("object", EJson::String);
	const std::shared_ptr<FJsonValue> FunctionName = Call.GetField("function", EJson::String);
	const std::shared_ptr<FJsonValue> Arguments = Call.GetField("args", EJson::Array);
	if (!ObjectName || !FunctionName || !Arguments)
	{
		Settle(ContextId, CallId, false, {}, "a call names its object and function as texts and passes its arguments as an array");
		return;
	}
	auto Bound = std::find_if(
		BoundObjects.begin(), BoundObjects.end(), [&](const FBoundObject& Object) { return Object.Name == ObjectName->AsString(); });
	UObject* Object = Bound != BoundObjects.end() ? Bound->Object.Get() : nullptr;
	if (Object == nullptr)
	{
		Settle(ContextId, CallId, false, {}, "nothing is bound as " + ObjectName->AsString());
		return;
	}
	const FJsonCallResult Result = FJsonFunctionCall::Call(Object, FunctionName->AsString(), Arguments->AsArray());
	if (!Result.Succeeded())
	{
		Settle(ContextId, CallId, false, {}, Result.Message);
		return;
	}
	std::string ResultJson;
	FJsonSerializer::Serialize(Result.Value, ResultJson);
	Settle(ContextId, CallId, true, ResultJson, {});
}

void SWebBrowserView::Settle(int64 ContextId, int64 CallId, bool bSuccess, const std::string& ResultJson, const std::string& Reason)
{
	Window->Evaluate(FBindingBootstrap::SettleCallScript(CallId, bSuccess, ResultJson, Reason), [](const FBrowserEvaluation&) {}, ContextId);
}

void SWebBrowserView::SetViewSize(FIntPoint DevicePixels, float InDPIScale)
{
	ViewSize = DevicePixels;
	DPIScale = InDPIScale > 0.0f ? InDPIScale : 1.0f;
	if (bReady)
	{
		ApplyDeviceMetrics();
	}
}

void SWebBrowserView::ApplyDeviceMetrics()
{
	if (ViewSize.X <= 0 || ViewSize.Y <= 0)
	{
		return;
	}
	const int32 CssWidth = std::max(1, static_cast<int32>(std::lround(ViewSize.X / DPIScale)));
	const int32 CssHeight = std::max(1, static_cast<int32>(std::lround(ViewSize.Y / DPIScale)));
	Window->SetDeviceMetrics(CssWidth, CssHeight, DPIScale, nullptr);
}

std::shared_ptr<const FImage> SWebBrowserView::GetTexture() const
{
	return Window ? Window->GetLatestFrame() : nullptr;
}

void SWebBrowserView::CaptureFrameNow()
{
	// A request the browser dropped (one made as a navigation commits may never be answered) is
	// given up after a while, or the page's frames would stop for good.
	const auto Now = std::chrono::steady_clock::now();
	if (!bReady || (bFrameInFlight && Now - FrameRequestedAt < FrameAnswerPatience))
	{
		return;
	}
	bFrameInFlight = true;
	FrameRequestedAt = Now;
	SecondsSinceFrame = 0.0f;
	const uint64 Request = ++FrameRequests;
	std::weak_ptr<SWebBrowserView> Weak = std::static_pointer_cast<SWebBrowserView>(shared_from_this());
	Window->CaptureFrame([Weak, Request](const FBrowserFrame&) {
		std::shared_ptr<SWebBrowserView> Self = Weak.lock();
		if (Self && Self->FrameRequests == Request)
		{
			Self->bFrameInFlight = false;
		}
	});
}

bool SWebBrowserView::TickFrames(float DeltaSeconds)
{
	SecondsSinceFrame += DeltaSeconds;
	if (Args.BrowserFrameRate > 0 && SecondsSinceFrame >= 1.0f / static_cast<float>(Args.BrowserFrameRate))
	{
		CaptureFrameNow();
	}
	return true;
}

void SWebBrowserView::SendMouseEvent(EBrowserMouseEventType Type, FVector2D DevicePosition, EBrowserMouseButton Button,
	int32 ClickCount, FVector2D WheelDelta, int32 Modifiers)
{
	FBrowserMouseEvent Event;
	Event.Type = Type;
	Event.X = DevicePosition.X / DPIScale;
	Event.Y = DevicePosition.Y / DPIScale;
	Event.Button = Button;
	Event.ClickCount = ClickCount;
	Event.DeltaX = WheelDelta.X;
	Event.DeltaY = WheelDelta.Y;
	Event.Modifiers = Modifiers;
	WhenReady([Event](FBrowserWindow& Page) { Page.DispatchMouseEvent(Event, nullptr); });
}

void SWebBrowserView::SendKeyEvent(const FBrowserKeyEvent& Event)
{
	WhenReady([Event](FBrowserWindow& Page) { Page.DispatchKeyEvent(Event, nullptr); });
}
