/*
 * Swaps a dynamic material for an instance of one of its listed variations. The way there is the
 * material's parent, then the mapping's variations for that parent, then the path stored for the
 * wanted permutation; a gap at any step ends in null.
 */
#include "Source/Brackenfold/Utils/BFUberMaterialPermutation.h"

#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"

namespace
{
	const FBFglTFUberMaterialVariations* FindVariations(const UBFglTFMaterialMappingData* Mapping, UMaterialInterface* Material)
	{
		const auto* Current = Cast<UMaterialInstanceDynamic>(Material);
		// Only the direct parent is looked up, so the mapping has to list that very material.
		return Mapping && Current ? Mapping->FindVariations(Current->Parent.Get()) : nullptr;
	}
}

namespace BFUberMaterialPermutation
{
	UMaterialInstanceDynamic* MakeInstance(
		const UBFglTFMaterialMappingData* Mapping, UMaterialInterface* Material, EBFUberMaterialPermutationType Permutation, UObject* Outer)
	{
		const FBFglTFUberMaterialVariations* Variations = FindVariations(Mapping, Material);
		const FSoftObjectPath* Path = Variations ? Variations->MaterialVariations.Find(Permutation) : nullptr;
		UMaterialInterface* Variation = Path ? Cast<UMaterialInterface>(Path->ResolveObject()) : nullptr;
		if (Variation == nullptr)
		{
			return nullptr;
		}
		UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Variation, Outer);
		// The cast cannot give null here: variations were found, and that happens only for a
		// dynamic instance.
		Instance->CopyParameterOverrides(Cast<UMaterialInstanceDynamic>(Material));
		return Instance;
	}

	bool HasVariations(const UBFglTFMaterialMappingData* Mapping, UMaterialInterface* Material)
	{
		// True does not promise that MakeInstance succeeds, since the entry for one permutation
		// may still be missing or fail to resolve.
		return FindVariations(Mapping, Material) != nullptr;
	}
}
