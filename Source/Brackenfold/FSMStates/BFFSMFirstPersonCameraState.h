// UBFFSMFirstPersonCameraState: flies the camera with the mouse and the two move axes until its
// toggle is pressed again. The cursor is hidden meanwhile and the override found on entry (none
// too) is put back on leaving, together with the removal of the state's axis bindings.
#pragma once

#include "Platform/Framework/Engine/MouseCursor.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

#include <optional>

class UBFFSMFirstPersonCameraState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMFirstPersonCameraState, UBaseUIFSMState)

public:
	void BeforeActive() override;
	void AfterInactive() override;

	void HandleMoveForward(float Value);
	void HandleMoveRight(float Value);
	void HandleExit() { ReturnFromChildState(nullptr); }

	std::optional<EMouseCursor::Type> SavedCursorOverride;

private:
	void SetInteractionFlags(bool bActive);
};
