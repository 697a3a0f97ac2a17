// UBFglTFMaterialMappingData: maps the materials of imported product models to their variations for
// every uber-material permutation. The index is rebuilt from the three permutation tables when the
// object's properties are initialised and after it is loaded.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"
#include "Source/Brackenfold/Data/glTFRuntimeUberMaterialMap.h"
#include "Source/Brackenfold/Enums/BFUberMaterialPermutationType.h"

#include <vector>

class UMaterialInterface;

// The variations of one material, one material per permutation.
struct FBFglTFUberMaterialVariations
{
	DECLARE_STRUCT(FBFglTFUberMaterialVariations)

	TMap<EBFUberMaterialPermutationType, FSoftObjectPath> MaterialVariations;
};

// For one permutation: the index into AllVariations of each material of that permutation.
struct FBFgltfMaterialToVariationIndex
{
	DECLARE_STRUCT(FBFgltfMaterialToVariationIndex)

	TMap<FSoftObjectPath, int32> MaterialToVariationIndex;
};

class UBFglTFMaterialMappingData : public UObject
{
	DECLARE_CLASS(UBFglTFMaterialMappingData, UObject)

public:
	void PostInitProperties() override;
	// Called by the asset that holds the object once it is loaded.
	void PostLoad();

	// The variations of the material at the path: those of the first permutation, in the index's
	// order, that lists it; null when none does.
	const FBFglTFUberMaterialVariations* FindVariations(const FSoftObjectPath& MaterialPath) const;
	// As above for a material object (the empty path for null).
	const FBFglTFUberMaterialVariations* FindVariations(const UMaterialInterface* Material) const;

	const TMap<EBFUberMaterialPermutationType, FBFgltfMaterialToVariationIndex>& GetVariationMaps() const { return VariationMaps; }
	const std::vector<FBFglTFUberMaterialVariations>& GetAllVariations() const { return AllVariations; }

	UglTFRuntimeUberMaterialMap* GetMaterialMapAsset(EBFUberMaterialPermutationType Permutation) const;
	void SetMaterialMapAsset(EBFUberMaterialPermutationType Permutation, UglTFRuntimeUberMaterialMap* Asset);

protected:
	// Indexes every material of each set table under its permutation; the materials of one
	// uber-material name form one entry of AllVariations.
	void RebuildVariations();

	TObjectPtr<UglTFRuntimeUberMaterialMap> StandardMaterialMapAsset;
	TObjectPtr<UglTFRuntimeUberMaterialMap> DepthTestDisabledMaterialMapAsset;
	TObjectPtr<UglTFRuntimeUberMaterialMap> TranslucentDisabledMaterialMapAsset;
	TMap<EBFUberMaterialPermutationType, FBFgltfMaterialToVariationIndex> VariationMaps;
	std::vector<FBFglTFUberMaterialVariations> AllVariations;
};
