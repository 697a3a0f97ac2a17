#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFStructuralPolyLineActor, "/Script/Brackenfold")
{
}
