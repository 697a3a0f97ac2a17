// ULocalWebBrowserWidget: the widget that hosts the HTML application. Objects bound into it are
// reached by the page's script under window.ue and their bind name; scripts run in the page. Every
// operation needs the browser view and does nothing while there is none.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Framework/UMG/Widget.h"

#include <string>

class ULocalWebBrowserWidget : public UWidget
{
	DECLARE_CLASS(ULocalWebBrowserWidget, UWidget)

public:
	// A permanent binding stays across page loads.
	virtual void BindUObject(const std::string& Name, UObject* Object, bool bIsPermanent = true);
	virtual void UnbindUObject(const std::string& Name, UObject* Object, bool bIsPermanent = true);
	virtual void ExecuteJavascript(const std::string& Script);
	// Loads the page into the view.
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

	// Broadcast when the HTML application has finished loading in any browser widget.
	static TMulticastDelegate<void()>& GetWebUiLoadedEvent();
};
