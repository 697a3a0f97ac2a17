// UBFFSMBuildingSpineDrawingState: the state that draws a building mass along a spine.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMBuildingSpineDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMBuildingSpineDrawingState, UBFFSMBaseWorkspaceState)
};
