// UglTFRuntimeUberMaterialMap: the glTF import's table of uber materials for one kind of drawing,
// by uber-material name. The tuning asset keeps one per permutation; the entries of the same name in
// the three tables are the variations of one material.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Engine/DataAsset.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"

class UglTFRuntimeUberMaterialMap : public UDataAsset
{
	DECLARE_CLASS(UglTFRuntimeUberMaterialMap, UDataAsset)

public:
	TMap<FName, FSoftObjectPath> UberMaterials;
};
