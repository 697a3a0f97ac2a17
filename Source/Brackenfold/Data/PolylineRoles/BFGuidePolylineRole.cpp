/*
 * Registers the guide role for reflection, without properties of its own.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFGuidePolylineRole, "/Script/Brackenfold")
{
}
