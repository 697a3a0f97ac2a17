/*
 * Registers the class as abstract, so it serves only as a base.
 */
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFBaseDataActor, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract | CLASS_Config);
}
