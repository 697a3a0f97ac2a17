/*
 * Switches the one browser widget between top-level UIs, keeping at most one of them active and
 * hiding the widget when there is none.
 */
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

IMPLEMENT_CLASS(UBFEmbedWebWidget, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Property("BrowserWidget", &ThisClass::BrowserWidget, CPF_Edit | CPF_EditConst | CPF_BlueprintReadOnly);
	Class.Property("ActiveUI", &ThisClass::ActiveUI, CPF_Protected);
}

void UBFEmbedWebWidget::SetActiveUI(UBFTopLevelHTMLUI* NewUI)
{
	if (BrowserWidget == nullptr || NewUI == ActiveUI)
	{
		return;
	}
	// An old UI that is no longer valid is skipped rather than called, and is still replaced
	// below.
	if (UBFTopLevelHTMLUI* OldUI = ActiveUI; IsValid(OldUI))
	{
		OldUI->UnbindFromBrowser(BrowserWidget);
	}
	ActiveUI = NewUI;
	if (IsValid(NewUI))
	{
		NewUI->BindToBrowser(BrowserWidget);
		BrowserWidget->SetVisibility(ESlateVisibility::Visible);
		// Comes after BindToBrowser because the page may call bound objects as soon as it loads.
		BrowserWidget->LoadInitialUrl();
		return;
	}
	BrowserWidget->SetVisibility(ESlateVisibility::Collapsed);
}
