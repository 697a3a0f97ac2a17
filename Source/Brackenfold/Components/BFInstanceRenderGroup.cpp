/*
 * Registers the render group struct for reflection, with its component pointer as the one
 * registered property.
 */
#include "Source/Brackenfold/Components/BFInstanceRenderGroup.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

IMPLEMENT_STRUCT(FBFInstanceRenderGroup, "/Script/Brackenfold")
{
	Struct.Property("InstancedGroup", &ThisStruct::InstancedGroup);
}
