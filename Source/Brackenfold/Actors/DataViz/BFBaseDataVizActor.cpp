#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFBaseDataVizActor, "/Script/Brackenfold")
{
}
