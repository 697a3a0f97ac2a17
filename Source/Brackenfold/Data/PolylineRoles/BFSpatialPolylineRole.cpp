/*
 * Registers the space outline role's class with the reflection system, adding no properties.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSpatialPolylineRole, "/Script/Brackenfold")
{
}
