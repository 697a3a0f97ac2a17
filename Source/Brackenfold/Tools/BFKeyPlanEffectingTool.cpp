/*
 * Registers the reflection class that stands for the key-plan interface.
 */
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFKeyPlanEffectingTool, "/Script/Brackenfold") {}
