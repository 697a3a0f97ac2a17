#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFGuideActor, "/Script/Brackenfold")
{
}
