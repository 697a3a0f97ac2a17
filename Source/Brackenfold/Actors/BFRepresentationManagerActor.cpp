#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"

#include "Platform/Object/Reflection/Registration.h"

ABFRepresentationManagerActor::ABFRepresentationManagerActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_LastDemotable;
}

IMPLEMENT_CLASS(ABFRepresentationManagerActor, "/Script/Brackenfold")
{
}
