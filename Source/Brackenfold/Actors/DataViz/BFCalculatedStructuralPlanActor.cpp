#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFCalculatedStructuralPlanActor, "/Script/Brackenfold")
{
}
