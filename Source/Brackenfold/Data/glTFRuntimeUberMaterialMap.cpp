/*
 * Registers the map class with reflection and exposes its material table as an editable,
 * Blueprint-visible property.
 */
#include "Source/Brackenfold/Data/glTFRuntimeUberMaterialMap.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UglTFRuntimeUberMaterialMap, "/Script/glTFRuntime")
{
	Class.Property("UberMaterials", &ThisClass::UberMaterials, CPF_Edit | CPF_BlueprintVisible);
}
