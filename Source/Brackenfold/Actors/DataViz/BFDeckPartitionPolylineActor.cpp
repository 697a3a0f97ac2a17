#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFDeckPartitionPolylineActor, "/Script/Brackenfold")
{
}
