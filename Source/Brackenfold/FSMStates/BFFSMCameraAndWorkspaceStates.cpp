// The camera child states and the workspace states with their defaults.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"

UBFFSMOrbitCameraState::UBFFSMOrbitCameraState()
{
	// Set in the constructor, so the action is in place before the state is first entered.
	ActivatingAction = BFInputActions::OrbitCamera;
}

UBFFSMWorkspaceSelectState::UBFFSMWorkspaceSelectState()
{
	// A default given at construction; code that needs another mode has to assign it afterwards.
	UIMode = EFSMUIMode::ReplaceIfDifferent;
}

IMPLEMENT_CLASS(UBFFSMBaseCameraState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMOrbitCameraState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMPanCameraState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMBaseWorkspaceState, "/Script/Brackenfold")
{
	// Abstract, so this class is not instantiated itself; states derived from it, such as the
	// cross section state registered below, are.
	Class.Flags(CLASS_Abstract);
}

IMPLEMENT_CLASS(UBFFSMWorkspaceSelectState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMCrossSectionState, "/Script/Brackenfold")
{
}
