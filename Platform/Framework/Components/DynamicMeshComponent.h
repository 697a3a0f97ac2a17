// UDynamicMeshComponent: the component that draws an actor's dynamic mesh. It holds, for now, the
// custom-depth stencil value the renderer marks the mesh with, kept within 0..255 as the engine
// keeps it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"

class UDynamicMeshComponent : public USceneComponent
{
	DECLARE_CLASS(UDynamicMeshComponent, USceneComponent)

public:
	// Clamped to 0..255.
	void SetCustomDepthStencilValue(int32 Value);
	int32 GetCustomDepthStencilValue() const { return CustomDepthStencilValue; }

private:
	int32 CustomDepthStencilValue = 0;
};
