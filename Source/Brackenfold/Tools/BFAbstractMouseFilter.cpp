/*
 * Registers the mouse filter base with reflection as an abstract class.
 */
#include "Source/Brackenfold/Tools/BFAbstractMouseFilter.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFAbstractMouseFilter, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}
