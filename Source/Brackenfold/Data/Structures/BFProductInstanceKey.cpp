/*
 * Registers the two ids of a product instance key as reflected properties, without flags.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFProductInstanceKey, "/Script/Brackenfold")
{
	Struct.Property("InstanceId", &ThisStruct::InstanceId);
	Struct.Property("LevelId", &ThisStruct::LevelId);
}
