/*
 * Registers the guide tool's class; its behaviour sits inline in the header.
 */
#include "Source/Brackenfold/Tools/BFGuideTool.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFGuideTool, "/Script/Brackenfold") {}
