#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFSpaceDataActor, "/Script/Brackenfold")
{
}
