/*
 * Registers the line-based actor class with reflection and adds no properties.
 */
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFLineBasedDataVizActor, "/Script/Brackenfold")
{
}
