// UDynamicMeshComponent: draws its own copy of a dynamic mesh with one material per slot, and keeps
// how it is drawn (custom depth and stencil, visibility, shadows) for the renderer.
#pragma once

#include "Platform/Framework/Components/PrimitiveComponent.h"
#include "Platform/Geometry/DynamicMesh3.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UMaterialInterface;

class UDynamicMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UDynamicMeshComponent, UPrimitiveComponent)

public:
	FDynamicMesh3* GetMesh() { return &Mesh; }
	const FDynamicMesh3* GetMesh() const { return &Mesh; }
	// Replaces the drawn mesh with a copy of the given one.
	void SetMesh(const FDynamicMesh3& NewMesh);
	// The mesh was edited in place: the renderer takes it again.
	void NotifyMeshUpdated();
	uint32 GetMeshChangeCount() const { return MeshChangeCount; }

	// A negative slot changes nothing; the slots grow with empty ones to reach it.
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	UMaterialInterface* GetMaterial(int32 ElementIndex) const;

	void SetCastShadow(bool bNewCastShadow) { bCastShadow = bNewCastShadow; }
	bool GetCastShadow() const { return bCastShadow; }

private:
	FDynamicMesh3 Mesh;
	std::vector<TObjectPtr<UMaterialInterface>> Materials;
	uint32 MeshChangeCount = 0;
	bool bCastShadow = true;
};
