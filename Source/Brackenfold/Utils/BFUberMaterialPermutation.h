// The uber-material permutation of a product mesh's dynamic material: a new dynamic instance of
// the variation the mapping lists for the material's parent, carrying the material's parameters.
#pragma once

#include "Source/Brackenfold/Enums/BFUberMaterialPermutationType.h"

class UBFglTFMaterialMappingData;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UObject;

namespace BFUberMaterialPermutation
{
	// Null when the material is not a dynamic instance, the mapping lists no variations for its
	// parent, or the variation of the permutation is missing or not a material: the slot then
	// keeps its material.
	[[nodiscard]] UMaterialInstanceDynamic* MakeInstance(
		const UBFglTFMaterialMappingData* Mapping, UMaterialInterface* Material, EBFUberMaterialPermutationType Permutation, UObject* Outer);
	// The mapping lists variations for the parent of the dynamic instance.
	[[nodiscard]] bool HasVariations(const UBFglTFMaterialMappingData* Mapping, UMaterialInterface* Material);
}
