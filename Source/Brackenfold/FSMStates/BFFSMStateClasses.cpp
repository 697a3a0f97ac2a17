// The reflection of the state classes whose behaviour their tools bring, and of the user data the
// child states are entered with.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMCameraStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMToolState.h"

// Abstract, so only classes derived from it are meant to be instantiated.
IMPLEMENT_CLASS(UBFFSMToolState, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}

// An empty body registers the class without flags or properties of its own.
IMPLEMENT_CLASS(UBFFSMCrossSectionState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMSplitToolState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMJoinToolState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMMeasureToolState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMPointEditState, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMCameraStateUserData, "/Script/Brackenfold")
{
}

// The select state fills one with the cursor context for each hovered drag, before it enters the
// drag state.
IMPLEMENT_CLASS(UBFFSMDragStateUserData, "/Script/Brackenfold")
{
}

// Carries the cursor context and the selection mode, stored as an int32, into the marquee state.
IMPLEMENT_CLASS(UBFFSMMarqueeSelectStateUserData, "/Script/Brackenfold")
{
}

IMPLEMENT_CLASS(UBFFSMAssemblyToolStateUserData, "/Script/Brackenfold")
{
	// The corridor state copies this member into its own ProductAssembly on activation. It is the
	// only property registered among these user data classes.
	Class.Property("Assembly", &ThisClass::Assembly);
}
