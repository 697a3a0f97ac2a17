/*
 * Tells whether an action's key binding is held at this moment. The lookup goes from the UI state
 * to its player controller and on to that controller's input, then tests the action's mappings one
 * after another until one is held.
 */
#include "Source/Brackenfold/Utils/BFInputUtils.h"

#include "Platform/Framework/Input/PlayerInput.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

namespace BFInputUtils
{
	bool IsMappingHeld(const UPlayerInput& Input, const FInputActionKeyMapping& Mapping)
	{
		// A modifier the mapping doesn't ask for is ignored, not refused: a mapping of plain S
		// also counts as held while Ctrl+S is down.
		return Input.IsPressed(Mapping.Key) && (!Mapping.bAlt || Input.IsAltPressed()) && (!Mapping.bCtrl || Input.IsCtrlPressed())
			&& (!Mapping.bShift || Input.IsShiftPressed()) && (!Mapping.bCmd || Input.IsCmdPressed());
	}

	bool FindPressedActionMapping(UBaseUIFSMState& Owner, FName ActionName, FInputActionKeyMapping& OutMapping)
	{
		const ABFPlayerControllerV2* Controller = Owner.GetBFPlayerController();
		const UPlayerInput* Input = Controller != nullptr ? Controller->GetPlayerInput() : nullptr;
		if (Input == nullptr)
		{
			return false;
		}
		for (const FInputActionKeyMapping& Mapping : Input->GetAllActionMappings())
		{
			if (Mapping.ActionName == ActionName && IsMappingHeld(*Input, Mapping))
			{
				OutMapping = Mapping;
				return true;
			}
		}
		return false;
	}
}
