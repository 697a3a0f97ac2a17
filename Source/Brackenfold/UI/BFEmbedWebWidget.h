// UBFEmbedWebWidget: the full-screen widget that hosts the browser widget and shows one top-level
// HTML UI in it. Abstract: the game instance names a class derived from it.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/FSMStates/FSMOwnedWidget.h"

class UBFTopLevelHTMLUI;
class ULocalWebBrowserWidget;

class UBFEmbedWebWidget : public UFSMOwnedWidget
{
	DECLARE_CLASS(UBFEmbedWebWidget, UFSMOwnedWidget)

public:
	// Unbinds the old UI, binds the new one and then loads the page, so the page finds every object
	// it calls bound; with no UI the browser widget is collapsed. Nothing without a browser widget
	// or for the UI already active.
	void SetActiveUI(UBFTopLevelHTMLUI* NewUI);
	UBFTopLevelHTMLUI* GetActiveUI() const { return ActiveUI; }

	TObjectPtr<ULocalWebBrowserWidget> BrowserWidget;

protected:
	TObjectPtr<UBFTopLevelHTMLUI> ActiveUI;
};
