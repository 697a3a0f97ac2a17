#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFSiteDataActor, "/Script/Brackenfold")
{
}
