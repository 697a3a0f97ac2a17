/*
 * Registers the deck outline role for reflection, without properties of its own.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFDeckBoundaryPolylineRole, "/Script/Brackenfold")
{
}
