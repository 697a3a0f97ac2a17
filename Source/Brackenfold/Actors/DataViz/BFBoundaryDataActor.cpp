#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFBoundaryDataActor, "/Script/Brackenfold")
{
}
