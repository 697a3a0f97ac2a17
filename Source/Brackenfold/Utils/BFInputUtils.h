// Queries of the player's held keys against the action mappings.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Input/InputSettings.h"

class UBaseUIFSMState;
class UPlayerInput;

namespace BFInputUtils
{
	// The mapping's key is down and every modifier it requires is held.
	[[nodiscard]] bool IsMappingHeld(const UPlayerInput& Input, const FInputActionKeyMapping& Mapping);

	// The first mapping of the action, in the order the player's input lists them, that is held;
	// copied to OutMapping. False, OutMapping untouched, when none is or the owner's player
	// controller cannot be found.
	bool FindPressedActionMapping(UBaseUIFSMState& Owner, FName ActionName, FInputActionKeyMapping& OutMapping);
}
