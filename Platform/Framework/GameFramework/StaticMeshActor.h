// AStaticMeshActor: an actor that is one static mesh, its root component.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UStaticMeshComponent;

class AStaticMeshActor : public AActor
{
	DECLARE_CLASS(AStaticMeshActor, AActor)

public:
	AStaticMeshActor();

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent.Get(); }

	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
};
