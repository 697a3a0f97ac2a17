/*
 * Registers the site perimeter role's class with the reflection system, adding no properties.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSitePolylineRole, "/Script/Brackenfold")
{
}
