#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFPolyLineActor, "/Script/Brackenfold")
{
}
