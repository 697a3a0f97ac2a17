/*
 * Registers the class and marks it with the config and transient flags.
 */
#include "Source/Brackenfold/BrackenfoldGameModeBase.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABrackenfoldGameModeBase, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Config | CLASS_Transient);
}
