/*
 * Registers the node graph interface's class for reflection, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFNodeGraphData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFNodeGraphData, "/Script/Brackenfold")
{
}
