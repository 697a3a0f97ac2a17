/*
 * Offers each input event to its possible takers in turn and returns the one that took it. Button
 * presses, double clicks and releases share one path through Button, while moves, the wheel and
 * keys have their own. Two pieces of state pair a release with its press: PressedZone for mouse
 * buttons and KeysStoppedAtPage for keys. The page and the viewport are held weakly and looked up
 * again for each event, so either may disappear between events.
 */
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebViewportInputRouter.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/WebBrowserUltra.h"

#include <algorithm>
#include <cmath>

FWebViewportInputRouter::FWebViewportInputRouter(std::shared_ptr<SWebBrowserUltra> InView, UGameViewportClient* InViewport)
	: View(std::move(InView))
	, Viewport(InViewport)
{
	// The zones the page reported on its view; where it reported none, or a number that is no
	// zone, the engine's own rule: client area.
	ZoneAt = [WeakView = View](FVector2D DesktopPosition) {
		// The lambda has its own weak copy of View, so it neither keeps the page alive nor depends
		// on the router.
		const std::shared_ptr<SWebBrowserUltra> Page = WeakView.lock();
		const int32 Zone = Page ? Page->GetWindowZoneAt(DesktopPosition) : EWindowZone::NotInWindow;
		return Zone >= EWindowZone::TopLeftBorder && Zone <= EWindowZone::SysMenu ? static_cast<EWindowZone::Type>(Zone) : EWindowZone::ClientArea;
	};
}

EWebInputTarget FWebViewportInputRouter::MouseButtonDown(FVector2D DesktopPosition, const FKey& InButton)
{
	return Button(DesktopPosition, InButton, IE_Pressed, 1);
}

EWebInputTarget FWebViewportInputRouter::MouseButtonDoubleClick(FVector2D DesktopPosition, const FKey& InButton)
{
	return Button(DesktopPosition, InButton, IE_DoubleClick, 2);
}

EWebInputTarget FWebViewportInputRouter::MouseButtonUp(FVector2D DesktopPosition, const FKey& InButton)
{
	return Button(DesktopPosition, InButton, IE_Released, 1);
}

EWebInputTarget FWebViewportInputRouter::Button(FVector2D DesktopPosition, const FKey& InButton, EInputEvent Event, int32 ClickCount)
{
	// Recorded before any routing, because the colour pick in UpdateHitTestUnderCursor reads the
	// cursor position from the Slate application.
	FSlateApplication::Get().SetCursorPos(DesktopPosition);
	// A release is judged by where the press happened: pressing on the page and letting go over
	// the close button stays ClientArea and does not close the window. An empty ZoneAt means
	// client area.
	const EWindowZone::Type Zone = Event == IE_Released ? PressedZone : (ZoneAt ? ZoneAt(DesktopPosition) : EWindowZone::ClientArea);
	if (Event != IE_Released)
	{
		PressedZone = Zone;
	}
	// Only the left button works the window's chrome; other buttons over a title bar go on to the
	// page or the viewport.
	if (InButton == EKeys::LeftMouseButton && ActOnZone(Zone, Event))
	{
		return EWebInputTarget::Window;
	}
	if (PageTakesMouse())
	{
		const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
		FPointerEvent Pointer;
		Pointer.ScreenSpacePosition = DesktopPosition;
		Pointer.EffectingButton = InButton;
		Pointer.ClickCount = ClickCount;
		const FGeometry& Geometry = Page->GetCachedGeometry();
		const FReply Reply = Event == IE_Released ? Page->OnMouseButtonUp(Geometry, Pointer) : Page->OnMouseButtonDown(Geometry, Pointer);
		// ForwardMouse always replies handled, so only a bound handler can let a button through to
		// the viewport.
		if (Reply.IsEventHandled())
		{
			return EWebInputTarget::Page;
		}
	}
	UGameViewportClient* Client = Viewport.Get();
	if (Client == nullptr)
	{
		return EWebInputTarget::None;
	}
	// The viewport's mouse is moved first, so that whatever the key input triggers finds it at the
	// click.
	MoveViewportMouse(DesktopPosition);
	Client->InputKey(InButton, Event);
	return EWebInputTarget::Viewport;
}

bool FWebViewportInputRouter::ActOnZone(EWindowZone::Type Zone, EInputEvent Event)
{
	const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
	const std::shared_ptr<SWindow> Window = Page ? Page->GetParentWindow() : nullptr;
	// Without a window there is nothing to act on, so even a chrome zone falls through to the
	// page.
	if (!Window || Zone == EWindowZone::ClientArea || Zone == EWindowZone::NotInWindow)
	{
		return false;
	}
	switch (Zone)
	{
		case EWindowZone::TitleBar:
			// A press starts the system's move of the window; a double click maximises or restores it.
			if (Event == IE_DoubleClick)
			{
				Window->IsWindowMaximized() ? Window->Restore() : Window->Maximize();
			}
			break;
		case EWindowZone::MinimizeButton:
			// The three window buttons act on release; their press and double click are only
			// swallowed. Double-clicking the maximise button thus toggles twice, once for each
			// release.
			if (Event == IE_Released)
			{
				Window->Minimize();
			}
			break;
		case EWindowZone::MaximizeButton:
			if (Event == IE_Released)
			{
				Window->IsWindowMaximized() ? Window->Restore() : Window->Maximize();
			}
			break;
		case EWindowZone::CloseButton:
			if (Event == IE_Released)
			{
				Window->RequestDestroyWindow();
			}
			break;
		default:
			// Borders and the system menu: the system resizes the window or shows its menu.
			break;
	}
	// True even when nothing was done, as for a press on a button zone, so that neither the page
	// nor the viewport sees clicks on the chrome.
	return true;
}

bool FWebViewportInputRouter::PageTakesMouse() const
{
	const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
	// Both the widget and the browser view inside it must be plainly Visible; any other visibility
	// on either one lets the mouse through to the viewport.
	return Page && Page->GetVisibility() == EVisibility::Visible && Page->GetBrowserView()->GetVisibility() == EVisibility::Visible;
}

void FWebViewportInputRouter::MoveViewportMouse(FVector2D DesktopPosition) const
{
	const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
	UGameViewportClient* Client = Viewport.Get();
	FViewport* Surface = Client ? Client->GetGameViewport() : nullptr;
	if (!Page || Surface == nullptr)
	{
		return;
	}
	// The page covers the viewport, so its texture pixel is the viewport's pixel.
	const FVector2D Pixel = Page->ScreenToBrowserPixel(DesktopPosition);
	// Rounding down keeps positions just left of or above the viewport outside it: -0.5 gives -1,
	// where a bare cast would give 0.
	Surface->SetMousePosition(FIntPoint(static_cast<int32>(std::floor(Pixel.X)), static_cast<int32>(std::floor(Pixel.Y))));
}

EWebInputTarget FWebViewportInputRouter::MouseMove(FVector2D DesktopPosition)
{
	FSlateApplication::Get().SetCursorPos(DesktopPosition);
	// Done even when the page then takes the move, so the viewport's mouse keeps following the
	// cursor. Buttons and the wheel move it only when they reach the viewport.
	MoveViewportMouse(DesktopPosition);
	if (PageTakesMouse())
	{
		FPointerEvent Pointer;
		Pointer.ScreenSpacePosition = DesktopPosition;
		const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
		if (Page->OnMouseMove(Page->GetCachedGeometry(), Pointer).IsEventHandled())
		{
			return EWebInputTarget::Page;
		}
	}
	return Viewport.Get() != nullptr ? EWebInputTarget::Viewport : EWebInputTarget::None;
}

EWebInputTarget FWebViewportInputRouter::MouseWheel(FVector2D DesktopPosition, float Delta)
{
	FSlateApplication::Get().SetCursorPos(DesktopPosition);
	if (PageTakesMouse())
	{
		FPointerEvent Pointer;
		Pointer.ScreenSpacePosition = DesktopPosition;
		Pointer.WheelDelta = Delta;
		const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
		if (Page->OnMouseWheel(Page->GetCachedGeometry(), Pointer).IsEventHandled())
		{
			return EWebInputTarget::Page;
		}
	}
	UGameViewportClient* Client = Viewport.Get();
	if (Client == nullptr)
	{
		return EWebInputTarget::None;
	}
	MoveViewportMouse(DesktopPosition);
	// The axis carries the amount and the key only the direction: a delta of -2 gives -2 on the
	// axis and a single MouseScrollDown press.
	Client->InputAxis(EKeys::MouseWheelAxis, Delta);
	Client->InputKey(Delta > 0.0f ? EKeys::MouseScrollUp : EKeys::MouseScrollDown, IE_Pressed);
	return EWebInputTarget::Viewport;
}

EWebInputTarget FWebViewportInputRouter::KeyDown(const FKeyEvent& Event)
{
	const std::shared_ptr<SWebBrowserUltra> Page = View.lock();
	// Focus is compared with the inner browser view, not the widget around it. OnKeyDown has sent
	// the key to the page by the time it replies, so an unhandled key reaches both the page and
	// the viewport.
	if (Page && FSlateApplication::Get().GetUserFocusedWidget(0) == Page->GetBrowserView()
		&& Page->OnKeyDown(Page->GetCachedGeometry(), Event).IsEventHandled())
	{
		// A key is listed once, however many presses arrive before its release.
		if (std::find(KeysStoppedAtPage.begin(), KeysStoppedAtPage.end(), Event.Key) == KeysStoppedAtPage.end())
		{
			KeysStoppedAtPage.push_back(Event.Key);
		}
		return EWebInputTarget::Page;
	}
	UGameViewportClient* Client = Viewport.Get();
	if (Client == nullptr)
	{
		return EWebInputTarget::None;
	}
	Client->InputKey(Event.Key, IE_Pressed);
	return EWebInputTarget::Viewport;
}

EWebInputTarget FWebViewportInputRouter::KeyUp(const FKeyEvent& Event)
{
	// The viewport never heard the press: a release alone would fire its release bindings.
	if (std::erase(KeysStoppedAtPage, Event.Key) > 0)
	{
		// The key has now been forgotten, so its next press is routed afresh. Focus plays no part
		// here: a release still matches its press after the focus has moved.
		return EWebInputTarget::None;
	}
	UGameViewportClient* Client = Viewport.Get();
	if (Client == nullptr)
	{
		return EWebInputTarget::None;
	}
	Client->InputKey(Event.Key, IE_Released);
	return EWebInputTarget::Viewport;
}
