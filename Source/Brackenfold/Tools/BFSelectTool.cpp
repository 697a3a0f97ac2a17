#include "Source/Brackenfold/Tools/BFSelectTool.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSelectTool, "/Script/Brackenfold")
{
}
