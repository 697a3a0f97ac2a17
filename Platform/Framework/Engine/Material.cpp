/*
 * Registers the material class and makes the shared default material.
 */
#include "Platform/Framework/Engine/Material.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"

UMaterial* UMaterial::GetDefaultMaterial()
{
	static UMaterial* const DefaultMaterial = []
	{
		UMaterial* Material = NewObject<UMaterial>(GetTransientPackage(), FName("DefaultMaterial"));
		// Rooted, so that garbage collection cannot free it behind the static pointer.
		Material->AddToRoot();
		return Material;
	}();
	return DefaultMaterial;
}

IMPLEMENT_CLASS(UMaterial, "/Script/Engine") {}
