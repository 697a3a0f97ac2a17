// The library read from the shared document: its products, variants and space types.
#include "Source/Brackenfold/Data/BFLibraryData.h"

#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

void UBFLibraryData::UpdateFromCrdt(const BFSchema::library& Object)
{
	ProductPool.Products.Empty();
	ProductPool.Variants.Empty();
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
