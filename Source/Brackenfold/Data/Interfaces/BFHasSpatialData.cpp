/*
 * Registers the spatial data interface with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHasSpatialData, "/Script/Brackenfold")
{
}
