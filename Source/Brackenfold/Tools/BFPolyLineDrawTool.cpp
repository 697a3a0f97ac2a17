#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFPolyLineDrawTool, "/Script/Brackenfold") {}
