#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFMeasureOverlayActor, "/Script/Brackenfold")
{
}
