// UDynamicMeshComponent: the component that draws an actor's dynamic mesh.
#pragma once

#include "Platform/Framework/Components/PrimitiveComponent.h"

class UDynamicMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UDynamicMeshComponent, UPrimitiveComponent)
};
