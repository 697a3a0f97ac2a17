// ADynamicMeshBaseActor: an actor that keeps a dynamic mesh of its own and tells when it changed.
// Subclasses rebuild the mesh in RebuildMesh, which BeginPlay runs once (and every tick while
// bRegenerateOnTick is on), and call NotifyMeshChanged after each change.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <functional>

class UMaterialInterface;

class ADynamicMeshBaseActor : public AActor
{
	DECLARE_CLASS(ADynamicMeshBaseActor, AActor)

public:
	ADynamicMeshBaseActor();

	// Runs the function on the actor's own mesh, then tells that it changed.
	virtual void EditMesh(const std::function<void(FDynamicMesh3&)>& EditFunction);
	virtual void GetMeshCopy(FDynamicMesh3& OutMesh) const { OutMesh = SourceMesh; }
	virtual const FDynamicMesh3& GetMeshRef() const { return SourceMesh; }
	virtual void RebuildMesh() {}
	// Builds the actor's own mesh from its mesh source; the base has none.
	virtual void RegenerateSourceMesh(FDynamicMesh3& OutMesh) { (void)OutMesh; }
	virtual void RecomputeNormals(FDynamicMesh3& Mesh) { (void)Mesh; }
	// Broadcasts OnMeshModified.
	virtual void NotifyMeshChanged();

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	double GetAccumulatedTime() const { return AccumulatedTime; }

	// The material the mesh is drawn with; null for the engine's default.
	TObjectPtr<UMaterialInterface> Material;
	bool bRegenerateOnTick = false;
	TMulticastDelegate<void(ADynamicMeshBaseActor*)> OnMeshModified;

protected:
	FDynamicMesh3 SourceMesh;
	double AccumulatedTime = 0.0;
};
