#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFCalculatedDeckActor, "/Script/Brackenfold")
{
}
