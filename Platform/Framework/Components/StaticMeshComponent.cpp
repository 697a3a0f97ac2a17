/*
 * Holds a mesh and a sparse list of material overrides by slot, and computes bounds from the
 * mesh's vertices. Changes to either raise the render state serial, so that the renderer takes the
 * component again.
 */
#include "Platform/Framework/Components/StaticMeshComponent.h"

#include "Platform/Core/Math/Box.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

UStaticMeshComponent::UStaticMeshComponent()
{
	// Replaces the base class defaults, which are no collision and no occluder.
	SetCollisionProfileName(FName("BlockAll"));
	bUseAsOccluder = true;
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	// Setting the same mesh again reports false and leaves the render state untouched.
	if (StaticMesh.Get() == NewMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	MarkRenderStateDirty();
	return true;
}

void UStaticMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	const std::size_t Index = static_cast<std::size_t>(ElementIndex);
	if (Index >= OverrideMaterials.size())
	{
		// Slots skipped over stay null, meaning no override.
		OverrideMaterials.resize(Index + 1);
	}
	OverrideMaterials[Index] = Material;
	MarkRenderStateDirty();
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
	if (ElementIndex < 0 || static_cast<std::size_t>(ElementIndex) >= OverrideMaterials.size())
	{
		// Null means only that the slot has no override; the mesh's own material is not looked up.
		return nullptr;
	}
	return OverrideMaterials[static_cast<std::size_t>(ElementIndex)].Get();
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	const std::size_t MeshSlots = StaticMesh ? StaticMesh->GetMeshData().StaticMaterials.size() : 0;
	// Overrides may reach past the mesh: 2 mesh slots and an override at index 3 give 4.
	return static_cast<int32>(std::max(MeshSlots, OverrideMaterials.size()));
}

std::vector<UMaterialInterface*> UStaticMeshComponent::GetMaterials() const
{
	std::vector<UMaterialInterface*> Materials;
	for (int32 Index = 0; Index < GetNumMaterials(); ++Index)
	{
		Materials.push_back(GetMaterial(Index));
	}
	return Materials;
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (StaticMesh == nullptr || StaticMesh->GetMeshData().Positions.empty())
	{
		return Super::CalcBounds(LocalToWorld);
	}
	FBox Box;
	for (const FVector& Position : StaticMesh->GetMeshData().Positions)
	{
		// Transforms each vertex rather than the corners of a local box, so the box stays tight
		// under rotation.
		Box += LocalToWorld.TransformPosition(Position);
	}
	return FBoxSphereBounds(Box);
}

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine")
{
	Class.Property("StaticMesh", &ThisClass::StaticMesh);
	Class.Property("OverrideMaterials", &ThisClass::OverrideMaterials);
}
