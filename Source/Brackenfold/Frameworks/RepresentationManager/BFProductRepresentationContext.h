// FBFProductRepresentationContext: what each builder of a product instance's representation reads:
// the update it fills, the design option and level the instance belongs to, the level's world
// transform, the pools and the instance with its variant.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Transform.h"

class FBFRepresentationUpdate;
class UBFLevelData;
struct FBFProductAndVariantPool;
struct FBFProductInstance;
struct FBFProductInstancePool;
struct FBFProductVariant;

struct FBFProductRepresentationContext
{
	FBFRepresentationUpdate& Update;
	FGuid DesignOptionId;
	FGuid LevelId;
	UBFLevelData* Level = nullptr;
	int32 LevelIndex = 0;
	FTransform LevelTransform;
	const FBFProductAndVariantPool& Variants;
	FBFProductInstancePool& Instances;
	FBFProductInstance& Instance;
	// The instance's variant in Variants.
	const FBFProductVariant& Variant;
};
