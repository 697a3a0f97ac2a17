// UBFFSMRadialMenuState: the radial menu, a child of the select state. While it is current the page
// shows the ring of tool buttons around the cursor and takes the mouse; a chosen tool's state takes
// the menu's place (so the tool returns to the select state), weld-or-cut acts on the selection,
// and Escape or the page's close event returns. The page keeps its page.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

#include <memory>

class FBFRadialMenuController;

class UBFFSMRadialMenuState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMRadialMenuState, UBFFSMBaseWorkspaceState)

public:
	// The base, the keys still held forgotten, the page told the menu is open, the bindings.
	void BeforeActive() override;
	// The page opens the menu at the cursor, in the window's unscaled coordinates.
	void StateReady() override;
	void AfterInactive() override;

	void BindInputs() override;
	void UnbindInputs() override;
	void BindRadialMenuEvents();
	void UnbindRadialMenuEvents();

	// Closes an open polyline, or opens a closed one (or one that may not close) at its one selected
	// segment; then the menu closes, whatever happened.
	void HandleWeldOrCut();

private:
	std::shared_ptr<FBFRadialMenuController> FindRadialMenuController() const;
	// The chosen tool's state in the menu's place.
	void HandleChangeState(UClass* StateClass);
};
