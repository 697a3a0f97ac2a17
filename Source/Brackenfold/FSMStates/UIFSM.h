// UUIFSM: the application's state machine. Besides the states it owns the full-screen web widget
// in which the HTML application is shown over the viewport, and it knows which page object is
// current; the states' UI modes change it as they become active.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

class UBFEmbedWebWidget;
class UBFTopLevelHTMLUI;

class UUIFSM : public UFSM
{
	DECLARE_CLASS(UUIFSM, UFSM)

public:
	// Makes the game instance's full-screen widget ("WebEmbedWidget", Z-order 100), then the
	// machine's own Init. Without a game instance, class or widget the machine still starts.
	void Init() override;

	UBFTopLevelHTMLUI* GetCurrentUI() const { return CurrentUI; }
	// A new current page object; the widget is not told (see ShowUI).
	void SetCurrentUI(UBFTopLevelHTMLUI* NewUI) { CurrentUI = NewUI; }
	// The page object becomes current and is shown in the widget when there is one.
	void ShowUI(UBFTopLevelHTMLUI* NewUI);
	// The widget shows no page (while it lives), and no page object is current.
	void ClearCurrentUI();

	TObjectPtr<UBFEmbedWebWidget> FullScreenUI;

protected:
	TObjectPtr<UBFTopLevelHTMLUI> CurrentUI;
};
