/*
 * Builds the browser view, points it at the composed page URL and routes events between the page,
 * the window and the player. RebuildWidget does the wiring: it creates the view, subscribes the
 * handlers and starts the hit-test timer, so calls that need the view have no effect before it.
 * Colours arriving through OnColorPicked decide whether the view takes the mouse, and
 * bRadialMenuShown overrides that decision. The focus reports set bEditableElementFocused, which
 * HandleBrowserKeyDown then reads for each key.
 */
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include "Platform/Browser/WebBrowserModule.h"
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/ScreenResolution.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"

#include <algorithm>

IMPLEMENT_CLASS(ULocalWebBrowserWidget, "/Script/UELocalWebUI")
{
	Class.Property("bUseDynamicFramerate", &ThisClass::bUseDynamicFramerate, CPF_Edit | CPF_BlueprintReadOnly);
	Class.Property("TargetFramerate", &ThisClass::TargetFramerate, CPF_Edit | CPF_BlueprintReadOnly);
	Class.Function("QueueColorPick", &ThisClass::QueueColorPick, {"PickPoint"}, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Protected);
}

std::string ULocalWebBrowserWidget::LocalServerUrl;
std::string ULocalWebBrowserWidget::HostedUiUrl = "http://127.0.0.1:8080";

namespace
{
	// The value of a command-line switch such as "-webuiurl=", or nothing.
	std::optional<std::string> SwitchValue(const char* Switch)
	{
		std::string Value;
		if (FParse::Value(FCommandLine::Get(), Switch, Value))
		{
			return Value;
		}
		return std::nullopt;
	}

	int32 HighestRefreshRate()
	{
		FScreenResolutionArray Modes;
		// Falls back to 60 when the modes cannot be listed. If every listed mode reports a rate of
		// 0 the result is 0, and RebuildWidget then starts no timer.
		if (!RHIGetAvailableResolutions(Modes, /*bIgnoreRefreshRate=*/false) || Modes.empty())
		{
			return 60;
		}
		uint32 Highest = 0;
		for (const FScreenResolutionRHI& Mode : Modes)
		{
			Highest = std::max(Highest, Mode.RefreshRate);
		}
		return static_cast<int32>(Highest);
	}

	// Exactly the kinds of the eight-entry focus report.
	bool IsFocusReport(const FJsonValueArrayType& Arguments)
	{
		static const EJson Kinds[] = {EJson::String, EJson::String, EJson::Boolean, EJson::String,
			EJson::Number, EJson::Number, EJson::Number, EJson::Number};
		if (Arguments.size() != std::size(Kinds))
		{
			return false;
		}
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			// The null test comes first because the entry's type is read through the pointer.
			if (!Arguments[Index] || Arguments[Index]->GetType() != Kinds[Index])
			{
				return false;
			}
			double Number = 0.0;
			// Numbers must be whole: 12.0 survives the round trip through int64, while 12.5 comes
			// back as 12 and rejects the whole report.
			if (Kinds[Index] == EJson::Number && (!Arguments[Index]->TryGetNumber(Number) || Number != static_cast<double>(static_cast<int64>(Number))))
			{
				return false;
			}
		}
		return true;
	}
} // namespace

std::string ULocalWebBrowserWidget::GetWebsocketUrl() const
{
	// Looked up on each call, so a server address written after the widget was built still reaches
	// the next composed URL.
	return SwitchValue("-basewsurl=").value_or(LocalServerUrl);
}

std::string ULocalWebBrowserWidget::GetPageBaseUrl()
{
	return SwitchValue("-webuiurl=").value_or(HostedUiUrl);
}

std::string ULocalWebBrowserWidget::GetInitialUrl() const
{
	// Kept as the page expects it: nothing is escaped, and a base with a query gets a second "?".
	return GetPageBaseUrl() + "?crdt_websocket_url=" + GetWebsocketUrl();
}

std::shared_ptr<SWidget> ULocalWebBrowserWidget::RebuildWidget()
{
	// Fixed for the life of this view: a later change to either setting takes effect only at the
	// next rebuild.
	EffectiveFramerate = bUseDynamicFramerate ? HighestRefreshRate() : TargetFramerate;
	WebBrowserWidget = CreateView(EffectiveFramerate);
	if (WebBrowserWidget)
	{
		// The page covers the game viewport of the window it is shown in.
		if (UGameViewportClient* Viewport = GEngine != nullptr ? GEngine->GameViewport.Get() : nullptr)
		{
			WebBrowserWidget->SetParentWindow(Viewport->GetWindow());
			if (FViewport* Surface = Viewport->GetGameViewport())
			{
				WebBrowserWidget->GetBrowserView()->SetViewSize(Surface->GetSizeXY(), Viewport->GetDPIScale());
			}
		}
		WebBrowserWidget->OnPageLoaded.AddUObject(this, &ULocalWebBrowserWidget::HandlePageLoaded);
		WebBrowserWidget->OnDevToolsRequested.AddUObject(this, &ULocalWebBrowserWidget::HandleDevToolsRequested);
		WebBrowserWidget->OnKeyDownHandler.BindUObject(this, &ULocalWebBrowserWidget::HandleBrowserKeyDown);
		// Replaces any earlier subscription.
		const TWeakObjectPtr<ULocalWebBrowserWidget> Weak(this);
		// The callback holds the widget weakly, so it neither keeps the widget alive nor touches
		// it once it is gone.
		WebBrowserWidget->GetBrowserView()->SetOnFocusedNodeChanged([Weak](const FJsonValueArrayType& Arguments) {
			if (ULocalWebBrowserWidget* Self = Weak.Get())
			{
				Self->HandleFocusedNodeChanged(Arguments);
			}
		});
	}
	UWorld* World = GetWorld();
	// The rate test also guards the division below. At 60 the timer repeats about every 0.0167
	// seconds, one hit test per browser frame. Timer and colour handler are set up even without a
	// view.
	if (World != nullptr && EffectiveFramerate > 0)
	{
		World->GetTimerManager().SetTimer(
			PickTimerHandle, this, &ULocalWebBrowserWidget::UpdateHitTestUnderCursor, 1.0f / static_cast<float>(EffectiveFramerate), true);
	}
	OnColorPicked.BindUObject(this, &ULocalWebBrowserWidget::HandleColorPicked);
	return WebBrowserWidget;
}

std::shared_ptr<SWebBrowserUltra> ULocalWebBrowserWidget::CreateView(int32 FrameRate)
{
	std::shared_ptr<FWebBrowserSingleton> Browser = FWebBrowserModule::Get().GetSingleton();
	// A browser that cannot start yields null, which RebuildWidget passes on as the widget and the
	// other methods test for before each use.
	if (!Browser->EnsureStarted())
	{
		return nullptr;
	}
	SWebBrowserUltra::FArguments Args;
	Args.BrowserFrameRate = FrameRate;
	return SWebBrowserUltra::Create(Args, std::move(Browser));
}

// Without a view this returns before composing anything, so LoadedUrl keeps its old value;
// LoadInitialUrl records the new URL in either case.
void ULocalWebBrowserWidget::ReloadInitialUrl()
{
	if (!WebBrowserWidget)
	{
		return;
	}
	LoadedUrl = GetInitialUrl();
	WebBrowserWidget->GetBrowserView()->LoadURL(LoadedUrl);
}

void ULocalWebBrowserWidget::LoadInitialUrl()
{
	LoadedUrl = GetInitialUrl();
	if (WebBrowserWidget)
	{
		WebBrowserWidget->GetBrowserView()->LoadURL(LoadedUrl);
	}
}

void ULocalWebBrowserWidget::BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent)
{
	if (WebBrowserWidget)
	{
		WebBrowserWidget->GetBrowserView()->BindUObject(Name, Object, bIsPermanent);
	}
}

void ULocalWebBrowserWidget::UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent)
{
	if (WebBrowserWidget)
	{
		WebBrowserWidget->GetBrowserView()->UnbindUObject(Name, Object, bIsPermanent);
	}
}

void ULocalWebBrowserWidget::ExecuteJavascript(const std::string& Script)
{
	if (WebBrowserWidget)
	{
		WebBrowserWidget->GetBrowserView()->ExecuteJavascript(Script);
	}
}

void ULocalWebBrowserWidget::SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi)
{
	if (WebBrowserWidget)
	{
		WebBrowserWidget->SetWindowZone(Zone, Rect, bScaleByDpi);
	}
}

void ULocalWebBrowserWidget::CloseWindow()
{
	// The parent window is looked up at each command and held by a shared pointer for the length
	// of the call; without a view or a window nothing happens.
	if (const std::shared_ptr<SWindow> Window = WebBrowserWidget ? WebBrowserWidget->GetParentWindow() : nullptr)
	{
		Window->RequestDestroyWindow();
	}
}

void ULocalWebBrowserWidget::ToggleMaximizeWindow()
{
	const std::shared_ptr<SWindow> Window = WebBrowserWidget ? WebBrowserWidget->GetParentWindow() : nullptr;
	if (!Window)
	{
		return;
	}
	// Tested before the maximised state, because leaving windowed fullscreen takes a mode change
	// as well as a restore. Any other window simply alternates between maximised and restored.
	if (Window->GetWindowMode() == EWindowMode::WindowedFullscreen)
	{
		Window->SetWindowMode(EWindowMode::Windowed);
		Window->Restore();
	}
	else if (Window->IsWindowMaximized())
	{
		Window->Restore();
	}
	else
	{
		Window->Maximize();
	}
}

void ULocalWebBrowserWidget::MinimizeWindow()
{
	if (const std::shared_ptr<SWindow> Window = WebBrowserWidget ? WebBrowserWidget->GetParentWindow() : nullptr)
	{
		Window->Minimize();
	}
}

void ULocalWebBrowserWidget::HandleRadialMenuShown()
{
	// The flag has to outlast this call: a colour pick that completes while the menu is open may
	// ask for the mouse to pass through, and SetBrowserHitTestable then still keeps the view
	// Visible.
	bRadialMenuShown = true;
	if (APlayerController* Player = GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr)
	{
		Player->SetInputMode(EInputMode::UIOnly);
	}
	SetBrowserHitTestable(true);
}

void ULocalWebBrowserWidget::HandleRadialMenuHidden()
{
	if (APlayerController* Player = GetWorld() ? GetWorld()->GetFirstPlayerController() : nullptr)
	{
		Player->SetInputMode(EInputMode::GameAndUI);
	}
	// Only the override ends here. The view stays as it is until the next SetBrowserHitTestable
	// call, normally from a colour pick.
	bRadialMenuShown = false;
}

void ULocalWebBrowserWidget::FocusBrowser()
{
	if (WebBrowserWidget)
	{
		FSlateApplication::Get().SetUserFocus(0, WebBrowserWidget->GetBrowserView());
	}
}

void ULocalWebBrowserWidget::SetBrowserHitTestable(bool bHitTestable)
{
	if (WebBrowserWidget)
	{
		// The condition groups as (bHitTestable || bRadialMenuShown), so false hides the view from
		// the mouse only while the menu is closed. HitTestInvisible still draws the page.
		WebBrowserWidget->GetBrowserView()->SetVisibility(
			bHitTestable || bRadialMenuShown ? EVisibility::Visible : EVisibility::HitTestInvisible);
	}
}

FReply ULocalWebBrowserWidget::HandleBrowserKeyDown(const FGeometry& /*Geometry*/, const FKeyEvent& /*Event*/)
{
	// Handled ends the key's routing, so typing in a text field does not also trigger game input.
	// The answer rests on the last valid focus report, not on the key.
	return bEditableElementFocused ? FReply::Handled() : FReply::Unhandled();
}

void ULocalWebBrowserWidget::HandleFocusedNodeChanged(const FJsonValueArrayType& Arguments)
{
	// A single string means that no node has focus, so keys go back to the game.
	if (Arguments.size() == 1 && Arguments[0] && Arguments[0]->GetType() == EJson::String)
	{
		bEditableElementFocused = false;
		return;
	}
	if (!IsFocusReport(Arguments))
	{
		// A malformed report leaves the previous focus state standing rather than clearing it.
		return;
	}
	// The third entry can be read directly because IsFocusReport has confirmed eight non-null
	// entries with a boolean in this place.
	bEditableElementFocused = Arguments[2]->AsBool();
	if (bEditableElementFocused)
	{
		FocusBrowser();
	}
}

void ULocalWebBrowserWidget::HandlePageLoaded(const std::string& Url)
{
	// Sends a copy, which stays intact if a listener makes the view load another page and replace
	// its own URL string.
	GetWebUiLoadedEvent().Broadcast(std::string(Url));
}

void ULocalWebBrowserWidget::HandleDevToolsRequested()
{
	OnDevToolsRequested.Broadcast();
}

void ULocalWebBrowserWidget::HandleColorPicked(FColor Color)
{
	// By the alpha rule, a picked alpha of 0 or 252 lets the mouse through, while 128 or 255 gives
	// it to the page.
	SetBrowserHitTestable(IsPixelHitTestable(Color));
}

TMulticastDelegate<void(const std::string&)>& ULocalWebBrowserWidget::GetWebUiLoadedEvent()
{
	// Constructed on the first call, so code can subscribe before any widget exists, even during
	// static initialisation. All widgets share this one event, and a listener learns only the URL,
	// not which widget loaded it.
	static TMulticastDelegate<void(const std::string&)> Event;
	return Event;
}
