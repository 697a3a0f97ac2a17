#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFDeckRegionDataActor, "/Script/Brackenfold")
{
}
