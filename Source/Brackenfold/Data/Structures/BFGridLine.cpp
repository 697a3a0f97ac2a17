/*
 * Registers the grid line struct for reflection, listing no properties.
 */
#include "Source/Brackenfold/Data/Structures/BFGridLine.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFGridLine, "/Script/Brackenfold")
{
}
