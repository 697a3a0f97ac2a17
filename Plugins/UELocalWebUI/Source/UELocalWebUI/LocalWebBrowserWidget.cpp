#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ULocalWebBrowserWidget, "/Script/UELocalWebUI")
{
}

// The browser view comes with the page's host; until then there is no view to act on.
void ULocalWebBrowserWidget::BindUObject(const std::string& /*Name*/, UObject* /*Object*/, bool /*bIsPermanent*/) {}

void ULocalWebBrowserWidget::UnbindUObject(const std::string& /*Name*/, UObject* /*Object*/, bool /*bIsPermanent*/) {}

void ULocalWebBrowserWidget::ExecuteJavascript(const std::string& /*Script*/) {}

void ULocalWebBrowserWidget::LoadInitialUrl() {}

void ULocalWebBrowserWidget::SetWindowZone(int32 /*Zone*/, const FIntRect& /*Rect*/, bool /*bScaleByDpi*/) {}

void ULocalWebBrowserWidget::CloseWindow() {}

void ULocalWebBrowserWidget::ToggleMaximizeWindow() {}

void ULocalWebBrowserWidget::MinimizeWindow() {}

void ULocalWebBrowserWidget::HandleRadialMenuShown() {}

void ULocalWebBrowserWidget::HandleRadialMenuHidden() {}

void ULocalWebBrowserWidget::FocusBrowser() {}

TMulticastDelegate<void()>& ULocalWebBrowserWidget::GetWebUiLoadedEvent()
{
	static TMulticastDelegate<void()> Event;
	return Event;
}
