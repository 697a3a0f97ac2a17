/*
 * Registers the creation tool base as an abstract class and reports a failed assertion when its
 * own Abort is reached.
 */
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

void UBFFSMCreationToolBase::Abort()
{
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFFSMCreationToolBase::Abort");
}

IMPLEMENT_CLASS(UBFFSMCreationToolBase, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}
