/*
 * Creates the mesh component in the constructor and makes it the root, so that moving the actor
 * moves the mesh, and registers the pointer as read-only for Blueprints.
 */
#include "Platform/Framework/GameFramework/StaticMeshActor.h"

#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/Reflection/Registration.h"

AStaticMeshActor::AStaticMeshActor()
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("StaticMeshComponent0");
	SetRootComponent(StaticMeshComponent);
}

IMPLEMENT_CLASS(AStaticMeshActor, "/Script/Engine")
{
	Class.Property("StaticMeshComponent", &ThisClass::StaticMeshComponent, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
