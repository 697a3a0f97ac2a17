/*
 * Registers the struct for reflection, with no properties of its own.
 */
#include "Source/Brackenfold/Data/Structures/BFSerializableStructLegacy.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFSerializableStructLegacy, "/Script/Brackenfold")
{
}
