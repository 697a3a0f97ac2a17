/*
 * Registers the interface's reflected class, with no flags or properties.
 */
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFAssemblyPlacingTool, "/Script/Brackenfold") {}
