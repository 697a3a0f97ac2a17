/*
 * Registers the buildable polyline interface with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasBuildablePolyline.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHasBuildablePolyline, "/Script/Brackenfold")
{
}
