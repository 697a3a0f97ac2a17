/*
 * Registers the level's actor list and owning world as transient properties, which are left out of
 * saved data.
 */
#include "Platform/Framework/World/Level.h"

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(ULevel, "/Script/Engine")
{
	Class.Property("Actors", &ThisClass::Actors, CPF_Transient);
	Class.Property("OwningWorld", &ThisClass::OwningWorld, CPF_Transient);
}
