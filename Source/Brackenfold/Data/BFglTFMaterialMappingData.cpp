/*
 * Groups the materials of the three permutation tables by uber-material name, so that the path of
 * one material leads to its counterparts in the other permutations. RebuildVariations derives both
 * VariationMaps and AllVariations from the tables, and FindVariations goes from path to index to
 * entry. The lookups read only this derived data, so a changed table shows in them after the next
 * rebuild. Results point into AllVariations, which a rebuild clears, so they must not be kept
 * across one.
 */
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"

#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

#include <utility>

void UBFglTFMaterialMappingData::PostInitProperties()
{
	Super::PostInitProperties();
	RebuildVariations();
}

// Loading can fill in the tables after PostInitProperties has run, so the index is derived again
// from the loaded ones.
void UBFglTFMaterialMappingData::PostLoad()
{
	RebuildVariations();
}

UglTFRuntimeUberMaterialMap* UBFglTFMaterialMappingData::GetMaterialMapAsset(EBFUberMaterialPermutationType Permutation) const
{
	switch (Permutation)
	{
	case EBFUberMaterialPermutationType::Standard:
		return StandardMaterialMapAsset;
	case EBFUberMaterialPermutationType::DepthTestDisabled:
		return DepthTestDisabledMaterialMapAsset;
	case EBFUberMaterialPermutationType::Translucent:
		return TranslucentDisabledMaterialMapAsset;
	default:
		return nullptr;
	}
}

// Only the table pointer changes here; a permutation outside the three is ignored.
void UBFglTFMaterialMappingData::SetMaterialMapAsset(EBFUberMaterialPermutationType Permutation, UglTFRuntimeUberMaterialMap* Asset)
{
	switch (Permutation)
	{
	case EBFUberMaterialPermutationType::Standard:
		StandardMaterialMapAsset = Asset;
		break;
	case EBFUberMaterialPermutationType::DepthTestDisabled:
		DepthTestDisabledMaterialMapAsset = Asset;
		break;
	case EBFUberMaterialPermutationType::Translucent:
		TranslucentDisabledMaterialMapAsset = Asset;
		break;
	default:
		break;
	}
}

void UBFglTFMaterialMappingData::RebuildVariations()
{
	VariationMaps.Empty();
	AllVariations.clear();
	// Shared by all three passes, so a name met in a later table finds the entry that an earlier
	// one created.
	TMap<FName, int32> VariationOfName;
	for (const EBFUberMaterialPermutationType Permutation :
		{EBFUberMaterialPermutationType::Standard, EBFUberMaterialPermutationType::DepthTestDisabled, EBFUberMaterialPermutationType::Translucent})
	{
		const UglTFRuntimeUberMaterialMap* Asset = GetMaterialMapAsset(Permutation);
		if (Asset == nullptr)
		{
			continue;
		}
		// A table that is set but lists no materials still gets an empty index here; an unset one
		// gets none.
		FBFgltfMaterialToVariationIndex& Index = VariationMaps.FindOrAdd(Permutation);
		for (const auto& [UberName, MaterialPath] : Asset->UberMaterials)
		{
			int32* Variation = VariationOfName.Find(UberName);
			if (Variation == nullptr)
			{
				Variation = &VariationOfName.Add(UberName, static_cast<int32>(AllVariations.size()));
				AllVariations.emplace_back();
			}
			// If Standard maps name N to path S and Translucent maps N to path T, the first pass
			// creates entry 0 with S and the second adds T to it; both paths then index to 0.
			AllVariations[*Variation].MaterialVariations.Add(Permutation, MaterialPath);
			Index.MaterialToVariationIndex.Add(MaterialPath, *Variation);
		}
	}
}

const FBFglTFUberMaterialVariations* UBFglTFMaterialMappingData::FindVariations(const FSoftObjectPath& MaterialPath) const
{
	for (const auto& [Permutation, Index] : VariationMaps)
	{
		if (const int32* Variation = Index.MaterialToVariationIndex.Find(MaterialPath))
		{
			// The first permutation that lists the path decides: an index outside AllVariations
			// gives null without trying the remaining permutations.
			return *Variation >= 0 && *Variation < static_cast<int32>(AllVariations.size()) ? &AllVariations[*Variation] : nullptr;
		}
	}
	return nullptr;
}

const FBFglTFUberMaterialVariations* UBFglTFMaterialMappingData::FindVariations(const UMaterialInterface* Material) const
{
	return FindVariations(Material ? FSoftObjectPath(Material) : FSoftObjectPath());
}

IMPLEMENT_STRUCT(FBFglTFUberMaterialVariations, "/Script/Brackenfold")
{
	Struct.Property("MaterialVariations", &ThisStruct::MaterialVariations);
}

IMPLEMENT_STRUCT(FBFgltfMaterialToVariationIndex, "/Script/Brackenfold")
{
	Struct.Property("MaterialToVariationIndex", &ThisStruct::MaterialToVariationIndex);
}

IMPLEMENT_CLASS(UBFglTFMaterialMappingData, "/Script/Brackenfold")
{
	Class.Flags(CLASS_EditInlineNew);
	constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected;
	Class.Property("StandardMaterialMapAsset", &ThisClass::StandardMaterialMapAsset, Editable);
	Class.Property("DepthTestDisabledMaterialMapAsset", &ThisClass::DepthTestDisabledMaterialMapAsset, Editable);
	Class.Property("TranslucentDisabledMaterialMapAsset", &ThisClass::TranslucentDisabledMaterialMapAsset, Editable);
	// The derived members carry no edit flags: RebuildVariations empties and refills both, so a
	// value edited there would be lost.
	Class.Property("VariationMaps", &ThisClass::VariationMaps, CPF_NativeAccessSpecifierProtected);
	Class.Property("AllVariations", &ThisClass::AllVariations, CPF_NativeAccessSpecifierProtected);
}
