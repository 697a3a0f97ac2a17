/*
 * Puts a Slate widget around a browser view: input events are translated into browser events on
 * their way in, and the view's load and pop-up events come back through handlers bound in
 * Construct. Mouse input and window zones share one mapping, ScreenToBrowserPixel, so both follow
 * the viewport's geometry and the DPI scale. Developer tools take two steps, linked by
 * bDevToolsPending: HandleBeforePopup sets it and HandleCreateWindow uses it up. Closing them also
 * takes two passes, because the browser must report that it is closing before its window is
 * destroyed and its record dropped.
 */
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"

#include "Platform/Framework/Desktop/UrlHandler.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Slate/SlateApplication.h"

#include <cctype>
#include <cstdio>

namespace
{
	// One row ties an engine key name to what a page sees in a keyboard event. The spellings can
	// differ: the engine's "BackSpace" is the page's "Backspace".
	struct FDomKey
	{
		const char* KeyName;
		const char* Key;
		const char* Code;
		int32 VirtualKeyCode;
	};

	// Keys that type no text, by the names of the engine's keys.
	const FDomKey DomKeys[] = {
		{"Enter", "Enter", "Enter", 13},
		{"Escape", "Escape", "Escape", 27},
		{"Tab", "Tab", "Tab", 9},
		{"BackSpace", "Backspace", "Backspace", 8},
		{"Delete", "Delete", "Delete", 46},
		{"Up", "ArrowUp", "ArrowUp", 38},
		{"Down", "ArrowDown", "ArrowDown", 40},
		{"Left", "ArrowLeft", "ArrowLeft", 37},
		{"Right", "ArrowRight", "ArrowRight", 39},
		{"SpaceBar", " ", "Space", 32},
	};

	// Table keys return early with fixed values; the rest are built from the key's name and
	// character. The type is KeyDown in both cases.
	FBrowserKeyEvent ToBrowserKey(const FKeyEvent& Event)
	{
		FBrowserKeyEvent Out;
		Out.Type = EBrowserKeyEventType::KeyDown;
		Out.Modifiers = (Event.bShiftDown ? BrowserModifier_Shift : 0) | (Event.bControlDown ? BrowserModifier_Control : 0)
			| (Event.bAltDown ? BrowserModifier_Alt : 0);
		const std::string Name = Event.Key.ToString();
		for (const FDomKey& Dom : DomKeys)
		{
			if (Event.Key == FKey(Dom.KeyName))
			{
				Out.Key = Dom.Key;
				Out.Code = Dom.Code;
				Out.WindowsVirtualKeyCode = Dom.VirtualKeyCode;
				// Enter and the space bar are the table keys that also carry text; the others
				// leave Text empty, so they act without inserting anything.
				if (Dom.VirtualKeyCode == 13 || Dom.VirtualKeyCode == 32)
				{
					Out.Text.assign(1, Dom.VirtualKeyCode == 13 ? '\r' : ' ');
				}
				return Out;
			}
		}
		// Letters and digits are named by their character.
		if (Name.size() == 1 && std::isalnum(static_cast<unsigned char>(Name[0])))
		{
			// The upper-case character serves both as the code's suffix and as the virtual key
			// code: "a" gives "KeyA" and 65, "7" gives "Digit7" and 55. A longer name that is not
			// in the table, such as "F5", leaves both unset.
			const char Upper = static_cast<char>(std::toupper(static_cast<unsigned char>(Name[0])));
			Out.Code = std::isdigit(static_cast<unsigned char>(Upper)) ? std::string("Digit") + Upper : std::string("Key") + Upper;
			Out.WindowsVirtualKeyCode = Upper;
		}
		// With Control or Alt held the key is a shortcut, so no text is sent, while Key below
		// still names the character. A key without a character falls back to its engine name.
		Out.Text = Event.bControlDown || Event.bAltDown ? "" : Event.Character;
		Out.Key = !Event.Character.empty() ? Event.Character : Name;
		return Out;
	}

	// Buttons other than these three become None; ForwardMouse still sends their event, only
	// without a button.
	EBrowserMouseButton ToBrowserButton(const FKey& Button)
	{
		if (Button == EKeys::LeftMouseButton)
		{
			return EBrowserMouseButton::Left;
		}
		if (Button == EKeys::RightMouseButton)
		{
			return EBrowserMouseButton::Right;
		}
		if (Button == EKeys::MiddleMouseButton)
		{
			return EBrowserMouseButton::Middle;
		}
		return EBrowserMouseButton::None;
	}

	// CSS pixels of page scrolling per wheel notch, as desktop browsers scroll.
	constexpr double WheelPixelsPerNotch = 100.0;
} // namespace

std::shared_ptr<SWebBrowserUltra> SWebBrowserUltra::Create(const FArguments& InArgs, std::shared_ptr<FWebBrowserSingleton> Browser)
{
	// The constructor is private, which rules out std::make_shared. Construct has to run after the
	// shared pointer exists, because it calls shared_from_this.
	std::shared_ptr<SWebBrowserUltra> Widget(new SWebBrowserUltra());
	Widget->Construct(InArgs, std::move(Browser));
	return Widget;
}

void SWebBrowserUltra::Construct(const FArguments& InArgs, std::shared_ptr<FWebBrowserSingleton> Browser)
{
	const std::shared_ptr<SWebBrowserUltra> This = std::static_pointer_cast<SWebBrowserUltra>(shared_from_this());
	SWebBrowserView::FArguments ViewArgs;
	ViewArgs.InitialURL = InArgs.InitialURL;
	ViewArgs.bShowErrorMessage = false;
	ViewArgs.bSupportsTransparency = true;
	ViewArgs.BrowserFrameRate = InArgs.BrowserFrameRate;
	// The handlers must be bound before Create, which takes the arguments by move.
	ViewArgs.OnLoadCompleted.BindSP(This, &SWebBrowserUltra::HandleLoadCompleted);
	ViewArgs.OnBeforePopup.BindSP(This, &SWebBrowserUltra::HandleBeforePopup);
	ViewArgs.OnCreateWindow.BindSP(This, &SWebBrowserUltra::HandleCreateWindow);
	ViewArgs.OnCloseWindow.BindSP(This, &SWebBrowserUltra::HandleCloseWindow);
	BrowserView = SWebBrowserView::Create(std::move(ViewArgs), std::move(Browser));
}

std::shared_ptr<SWindow> SWebBrowserUltra::GetParentWindow() const
{
	return BrowserView ? BrowserView->GetParentWindow() : nullptr;
}

void SWebBrowserUltra::SetParentWindow(const std::shared_ptr<SWindow>& Window)
{
	BrowserView->SetParentWindow(Window);
}

void SWebBrowserUltra::SetWindowZone(int32 Zone, const FIntRect& Rect, bool bScaleByDpi)
{
	Canvas->SetWindowZone(GetParentWindow(), Zone, Rect, bScaleByDpi);
}

int32 SWebBrowserUltra::GetWindowZoneAt(FVector2D DesktopPosition) const
{
	// Without a window ScreenToBrowserPixel answers (0, 0), a real pixel that a zone could cover,
	// so the layer is not asked then.
	return GetParentWindow() ? Canvas->GetWindowZoneOverrideAt(ScreenToBrowserPixel(DesktopPosition)) : 0;
}

FVector2D SWebBrowserUltra::ScreenToBrowserPixel(FVector2D DesktopPosition) const
{
	const std::shared_ptr<SWindow> Window = GetParentWindow();
	const std::shared_ptr<SWidget> Viewport = Window ? Window->GetViewport() : nullptr;
	if (!Viewport)
	{
		return FVector2D(0.0, 0.0);
	}
	FGeometry Geometry = Viewport->GetCachedGeometry();
	if (BrowserView->UsesAcceleratedPaint())
	{
		// The flip is about the centre: in a viewport 600 units high, local Y 100 becomes 500.
		// Geometry is a copy, so the viewport's cached geometry stays as it was.
		Geometry = Geometry.MakeChildScaledAbout(FVector2f(1.0f, -1.0f), FVector2f(0.5f, 0.5f));
	}
	const FVector2f Local =
		Geometry.AbsoluteToLocal(FVector2f(static_cast<float>(DesktopPosition.X), static_cast<float>(DesktopPosition.Y)));
	// Local units become texture pixels here: at a scale of 1.5, local (200, 100) gives (300,
	// 150). Nothing is clamped, so a position outside the viewport gives a pixel outside the
	// texture.
	const float Scale = Window->GetDPIScaleFactor();
	return FVector2D(Local.X * Scale, Local.Y * Scale);
}

FReply SWebBrowserUltra::OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event)
{
	// The page gets the key whether or not a handler is bound; the handler runs afterwards and
	// only decides the reply.
	BrowserView->SendKeyEvent(ToBrowserKey(Event));
	if (OnKeyDownHandler.IsBound())
	{
		return OnKeyDownHandler.Execute(Geometry, Event);
	}
	return FReply::Unhandled();
}

FReply SWebBrowserUltra::OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event)
{
	// Unlike a key, a mouse event with a bound handler is not forwarded to the page from here.
	return OnMouseButtonDownHandler.IsBound() ? OnMouseButtonDownHandler.Execute(Geometry, Event)
											  : ForwardMouse(EBrowserMouseEventType::Pressed, Event);
}

FReply SWebBrowserUltra::OnMouseButtonUp(const FGeometry& Geometry, const FPointerEvent& Event)
{
	return OnMouseButtonUpHandler.IsBound() ? OnMouseButtonUpHandler.Execute(Geometry, Event)
											: ForwardMouse(EBrowserMouseEventType::Released, Event);
}

FReply SWebBrowserUltra::OnMouseMove(const FGeometry& Geometry, const FPointerEvent& Event)
{
	return OnMouseMoveHandler.IsBound() ? OnMouseMoveHandler.Execute(Geometry, Event) : ForwardMouse(EBrowserMouseEventType::Moved, Event);
}

FReply SWebBrowserUltra::OnMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event)
{
	return OnMouseWheelHandler.IsBound() ? OnMouseWheelHandler.Execute(Geometry, Event) : ForwardMouse(EBrowserMouseEventType::Wheel, Event);
}

FReply SWebBrowserUltra::ForwardMouse(EBrowserMouseEventType Type, const FPointerEvent& Event)
{
	const bool bButton = Type == EBrowserMouseEventType::Pressed || Type == EBrowserMouseEventType::Released;
	// A notch up scrolls the page up.
	const FVector2D Wheel(0.0, -Event.WheelDelta * WheelPixelsPerNotch);
	// Moves and wheel turns carry no button and a click count of 0. A wheel delta of 1 arrives as
	// -100 pixels, a delta of -0.5 as 50.
	BrowserView->SendMouseEvent(Type, ScreenToBrowserPixel(Event.ScreenSpacePosition),
		bButton ? ToBrowserButton(Event.EffectingButton) : EBrowserMouseButton::None, bButton ? Event.ClickCount : 0, Wheel);
	return FReply::Handled();
}

void SWebBrowserUltra::HandleLoadCompleted()
{
	OnPageLoaded.Broadcast(BrowserView->GetUrl());
}

bool SWebBrowserUltra::HandleBeforePopup(const std::string& Url, const std::string& /*FrameName*/)
{
	// Only an exact match counts. The flag is set before the broadcast, and returning false lets
	// the view go on to HandleCreateWindow.
	if (Url == DevToolsUrl)
	{
		bDevToolsPending = true;
		OnDevToolsRequested.Broadcast();
		return false;
	}
	std::string Refused;
	if (!FPlatformUrl::LaunchURL(Url, &Refused))
	{
		std::fprintf(stderr, "WebBrowser: the page's pop-up was not opened: %s\n", Refused.c_str());
	}
	// The pop-up is blocked even when the launch failed; the failure is only logged.
	return true;
}

bool SWebBrowserUltra::HandleCreateWindow(const std::weak_ptr<FWebBrowserPopupWindow>& Window, const FWebBrowserPopupFeatures& Features)
{
	if (!bDevToolsPending)
	{
		return false;
	}
	// Cleared before the parent check, so that a failed attempt does not leave the next, unrelated
	// window accepted.
	bDevToolsPending = false;
	const std::shared_ptr<SWindow> Parent = GetParentWindow();
	if (!Parent)
	{
		return false;
	}
	// The headless browser shows no developer tools; the window stands for them, at their place.
	auto DevToolsWindow = std::make_shared<SWindow>();
	DevToolsWindow->ReshapeWindow(FVector2D(Features.X.value_or(100), Features.Y.value_or(100)),
		FVector2D(Features.Width.value_or(800), Features.Height.value_or(600)));
	if (Features.bFullscreen)
	{
		DevToolsWindow->Maximize();
	}
	// The callback holds the widget and the browser window weakly, so the tools window keeps
	// neither alive; once the widget is gone, closing does nothing here.
	const std::weak_ptr<SWebBrowserUltra> Weak = std::static_pointer_cast<SWebBrowserUltra>(shared_from_this());
	DevToolsWindow->SetOnWindowClosed(SWindow::FOnWindowClosed::CreateLambda([Weak, Window](const std::shared_ptr<SWindow>& Closed) {
		if (const std::shared_ptr<SWebBrowserUltra> Self = Weak.lock())
		{
			Self->HandleDevToolsWindowClosed(Closed, Window);
		}
	}));
	FSlateApplication::Get().AddWindowAsNativeChild(DevToolsWindow, Parent);
	FSlateApplication::Get().SetUserFocus(0, DevToolsWindow);
	// The record does not own the window. Ordering the keys by owner keeps the map's order valid
	// even after a browser window has expired.
	DevToolsWindows[Window] = DevToolsWindow;
	return true;
}

bool SWebBrowserUltra::HandleCloseWindow(const std::weak_ptr<FWebBrowserPopupWindow>& Window)
{
	const std::shared_ptr<FWebBrowserPopupWindow> BrowserWindow = Window.lock();
	if (!BrowserWindow)
	{
		return false;
	}
	// First pass: ask the browser to close and keep the record. The window goes only in a later
	// call, when IsClosing is true.
	if (!BrowserWindow->IsClosing())
	{
		BrowserWindow->CloseBrowser(/*bForce=*/false, /*bBlockTillClosed=*/false);
		return false;
	}
	const auto Found = DevToolsWindows.find(Window);
	if (Found == DevToolsWindows.end())
	{
		return false;
	}
	// Taken before the erase, which invalidates the iterator. The window may already have been
	// destroyed from the desktop side, hence the check below.
	const std::shared_ptr<SWindow> Recorded = Found->second.lock();
	DevToolsWindows.erase(Found);
	if (Recorded && !Recorded->IsDestroyed())
	{
		FSlateApplication::Get().RequestDestroyWindow(Recorded);
	}
	return true;
}

// The desktop side of the same two passes: a browser still running is asked to close first, and
// HandleCloseWindow then removes the window. If the browser has already gone, nothing is left to
// do.
void SWebBrowserUltra::HandleDevToolsWindowClosed(const std::shared_ptr<SWindow>& ClosedWindow, std::weak_ptr<FWebBrowserPopupWindow> BrowserWindow)
{
	const std::shared_ptr<FWebBrowserPopupWindow> Browser = BrowserWindow.lock();
	if (!Browser)
	{
		return;
	}
	if (!Browser->IsClosing())
	{
		Browser->CloseBrowser(/*bForce=*/false, /*bBlockTillClosed=*/false);
		return;
	}
	FSlateApplication::Get().RequestDestroyWindow(ClosedWindow);
}
