/*
 * Registers the deck partition role for reflection, without properties of its own.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFDeckPartitionPolylineRole, "/Script/Brackenfold")
{
}
