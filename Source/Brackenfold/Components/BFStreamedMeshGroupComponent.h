// UBFStreamedMeshGroupComponent: the streamed instanced meshes of one group of product instances.
#pragma once

#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

class UBFStreamedMeshGroupComponent : public UBFStreamedInstancedStaticMeshComponent
{
	DECLARE_CLASS(UBFStreamedMeshGroupComponent, UBFStreamedInstancedStaticMeshComponent)
};
