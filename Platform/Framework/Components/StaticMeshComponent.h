// UStaticMeshComponent: draws one static mesh, with a material per slot: a slot's override when one
// is set, else nothing (the mesh's own slots carry no material here).
#pragma once

#include "Platform/Framework/Components/PrimitiveComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UMaterialInterface;
class UStaticMesh;

class UStaticMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UStaticMeshComponent, UPrimitiveComponent)

public:
	UStaticMeshComponent();

	// False when the mesh is already the one drawn; null draws nothing.
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh.Get(); }

	// A negative slot changes nothing; the overrides grow with empty slots to reach it.
	void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	UMaterialInterface* GetMaterial(int32 ElementIndex) const;
	// One per slot of the mesh (at least as many as overrides are set).
	int32 GetNumMaterials() const;
	std::vector<UMaterialInterface*> GetMaterials() const;

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	TObjectPtr<UStaticMesh> StaticMesh;
	std::vector<TObjectPtr<UMaterialInterface>> OverrideMaterials;
	// Collision follows the mesh's own settings instead of the component's profile.
	bool bUseDefaultCollision = false;
};
