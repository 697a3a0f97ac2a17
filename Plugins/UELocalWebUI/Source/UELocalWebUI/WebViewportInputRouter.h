// FWebViewportInputRouter: input over the game viewport, which the page covers, as the desktop
// delivers it. The window's zone under the cursor comes first (the page's title bar drags and,
// double-clicked, maximises the window; its buttons and the borders act on the window); else the
// page takes the mouse where its view is hit-testable; else the game viewport gets it. Keys go to
// the page while it holds the keyboard focus and on to the viewport unless the page stops them; a
// key the page stopped is released where it was pressed.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Desktop/WindowZone.h"
#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <functional>
#include <memory>
#include <vector>

class SWebBrowserUltra;
class SWindow;
class UGameViewportClient;
struct FKeyEvent;

enum class EWebInputTarget : uint8
{
	Window,
	Page,
	Viewport,
	// Nobody: the page stopped a key, or there is no viewport.
	None,
};

class FWebViewportInputRouter
{
public:
	using FZoneQuery = std::function<EWindowZone::Type(FVector2D DesktopPosition)>;

	FWebViewportInputRouter(std::shared_ptr<SWebBrowserUltra> InView, UGameViewportClient* InViewport);

	// The window zone under a desktop position; by default the zones the page reported on the
	// view, client area elsewhere.
	void SetZoneQuery(FZoneQuery InZoneAt) { ZoneAt = std::move(InZoneAt); }

	EWebInputTarget MouseButtonDown(FVector2D DesktopPosition, const FKey& Button);
	// The second press of a double click.
	EWebInputTarget MouseButtonDoubleClick(FVector2D DesktopPosition, const FKey& Button);
	EWebInputTarget MouseButtonUp(FVector2D DesktopPosition, const FKey& Button);
	EWebInputTarget MouseMove(FVector2D DesktopPosition);
	// Notches, positive away from the user.
	EWebInputTarget MouseWheel(FVector2D DesktopPosition, float Delta);
	EWebInputTarget KeyDown(const FKeyEvent& Event);
	EWebInputTarget KeyUp(const FKeyEvent& Event);

private:
	EWebInputTarget Button(FVector2D DesktopPosition, const FKey& Button, EInputEvent Event, int32 ClickCount);
	// Acts on the window for a zone of its chrome; false for the client area.
	bool ActOnZone(EWindowZone::Type Zone, EInputEvent Event);
	bool PageTakesMouse() const;
	// The viewport pixel under the desktop position, which the viewport's mouse moves to.
	void MoveViewportMouse(FVector2D DesktopPosition) const;

	std::weak_ptr<SWebBrowserUltra> View;
	TWeakObjectPtr<UGameViewportClient> Viewport;
	FZoneQuery ZoneAt;
	// The zone a button went down in takes its release too.
	EWindowZone::Type PressedZone = EWindowZone::ClientArea;
	// Keys whose press the page stopped: their release goes to nobody either.
	std::vector<FKey> KeysStoppedAtPage;
};
