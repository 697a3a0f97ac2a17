/*
 * Registers the facade role for reflection, adding no properties to the inherited ones.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFBoundaryPolylineRole, "/Script/Brackenfold")
{
}
