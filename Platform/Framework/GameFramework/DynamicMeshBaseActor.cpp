/*
 * Keeps a mesh that callers edit through a function and listeners follow through a delegate.
 * BeginPlay zeroes the clock and rebuilds the mesh; Tick adds the frame's time before a rebuild,
 * so a RebuildMesh override reads a time that includes the current frame.
 */
#include "Platform/Framework/GameFramework/DynamicMeshBaseActor.h"

#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Object/Reflection/Registration.h"

ADynamicMeshBaseActor::ADynamicMeshBaseActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADynamicMeshBaseActor::EditMesh(const std::function<void(FDynamicMesh3&)>& EditFunction)
{
	// Calling an empty std::function would throw, so it is skipped and no change is broadcast.
	if (EditFunction)
	{
		EditFunction(SourceMesh);
		NotifyMeshChanged();
	}
}

void ADynamicMeshBaseActor::NotifyMeshChanged() { OnMeshModified.Broadcast(this); }

void ADynamicMeshBaseActor::BeginPlay()
{
	Super::BeginPlay();
	AccumulatedTime = 0.0;
	RebuildMesh();
}

void ADynamicMeshBaseActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	AccumulatedTime += DeltaSeconds;
	if (bRegenerateOnTick)
	{
		RebuildMesh();
	}
}

IMPLEMENT_CLASS(ADynamicMeshBaseActor, "/Script/RuntimeGeometryUtils")
{
	Class.Property("Material", &ThisClass::Material, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("bRegenerateOnTick", &ThisClass::bRegenerateOnTick, CPF_Edit | CPF_BlueprintVisible);
}
