#include "Source/Brackenfold/Data/Structures/BFClipboard.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFClipboard, "/Script/Brackenfold")
{
	Struct.Property("CopiedSelection", &ThisStruct::CopiedSelection);
}
