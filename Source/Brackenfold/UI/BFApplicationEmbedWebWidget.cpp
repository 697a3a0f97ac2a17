/*
 * Makes the browser widget the first time a view is asked for and keeps that one object, so a
 * later rebuild takes its view from it again.
 */
#include "Source/Brackenfold/UI/BFApplicationEmbedWebWidget.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

IMPLEMENT_CLASS(UBFApplicationEmbedWebWidget, "/Script/Brackenfold")
{
}

std::shared_ptr<SWidget> UBFApplicationEmbedWebWidget::RebuildWidget()
{
	if (BrowserWidget == nullptr)
	{
		BrowserWidget = NewObject<ULocalWebBrowserWidget>(this, "BrowserWidget");
	}
	return BrowserWidget->TakeWidget();
}
