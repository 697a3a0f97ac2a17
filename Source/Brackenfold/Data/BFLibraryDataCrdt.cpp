// The library read from the shared document: its products, variants and space types. A change of
// the products or variants runs every building's structural products again.
#include "Source/Brackenfold/Data/BFLibraryData.h"

#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <utility>

void UBFLibraryData::UpdateFromCrdt(const BFSchema::library& Object)
{
	const FBFProductAndVariantPool Before = std::exchange(ProductPool, {});
	for (const auto& [Id, Product] : Object.Products.Objects)
	{
		if (Product != nullptr)
		{
			ProductPool.Products.Add(Id).InitFromCrdt(*Product);
		}
	}
	for (const auto& [Id, Variant] : Object.ProductVariants.Objects)
	{
		if (Variant != nullptr)
		{
			ProductPool.Variants.Add(Id).InitFromCrdt(*Variant);
		}
	}
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Project == nullptr)
	{
		return;
	}
	// Products and variants may come after the assemblies that name them; a products run that
	// ended waiting for them is run again now that they are here, as is one that used an old size.
	if (!FBFProductAndVariantPool::StaticStruct()->CompareScriptStruct(&Before, &ProductPool))
	{
		for (UBFBuildingData* Building : Project->BuildingDesigns)
		{
			if (Building != nullptr)
			{
				Building->QueueStructuralProductsPipeline();
			}
		}
	}
	for (const auto& [Id, SpaceTypeObject] : Object.SpaceTypes.Objects)
	{
		if (SpaceTypeObject == nullptr)
		{
			continue;
		}
		if (UBFSpaceTypeData* Existing = Project->FindObjectByGuid<UBFSpaceTypeData>(Id); Existing != nullptr && !Project->IsStubFromCrdt(Id))
		{
			Existing->InitFromCrdt(*SpaceTypeObject);
			continue;
		}
		UBFSpaceTypeData* SpaceType = Project->AdoptOrCreateFromCrdt<UBFSpaceTypeData>(*SpaceTypeObject, this);
		SpaceType->InitFromCrdt(*SpaceTypeObject);
		ProjectSpaceTypes.emplace_back(SpaceType);
	}
}
