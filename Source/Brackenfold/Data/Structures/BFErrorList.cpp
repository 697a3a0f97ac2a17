/*
 * Registers the error list for reflection and names Id as its property.
 */
#include "Source/Brackenfold/Data/Structures/BFErrorList.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFErrorList, "/Script/Brackenfold")
{
	Struct.Property("Id", &ThisStruct::Id);
}
