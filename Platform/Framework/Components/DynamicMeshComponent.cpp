/*
 * Stores a copied mesh and its material slots, and marks the render state dirty whenever either
 * changes.
 */
#include "Platform/Framework/Components/DynamicMeshComponent.h"

#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Object/Reflection/Registration.h"

void UDynamicMeshComponent::SetMesh(const FDynamicMesh3& NewMesh)
{
	Mesh = NewMesh;
	NotifyMeshUpdated();
}

void UDynamicMeshComponent::NotifyMeshUpdated()
{
	// Readers can compare this count with one they remembered to detect a change. Edits through
	// GetMesh do not raise it until this method is called.
	++MeshChangeCount;
	MarkRenderStateDirty();
}

void UDynamicMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (Materials.size() <= static_cast<size_t>(ElementIndex))
	{
		// Setting slot 3 on an empty list creates four slots, with 0 to 2 left empty.
		Materials.resize(static_cast<size_t>(ElementIndex) + 1);
	}
	Materials[static_cast<size_t>(ElementIndex)] = Material;
	MarkRenderStateDirty();
}

UMaterialInterface* UDynamicMeshComponent::GetMaterial(int32 ElementIndex) const
{
	if (ElementIndex < 0 || static_cast<size_t>(ElementIndex) >= Materials.size())
	{
		return nullptr;
	}
	return Materials[static_cast<size_t>(ElementIndex)].Get();
}

IMPLEMENT_CLASS(UDynamicMeshComponent, "/Script/GeometryFramework")
{
	Class.Property("Materials", &ThisClass::Materials);
}
