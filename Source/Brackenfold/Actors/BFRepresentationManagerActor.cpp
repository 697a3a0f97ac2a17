#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ABFRepresentationManagerActor, "/Script/Brackenfold")
{
}
