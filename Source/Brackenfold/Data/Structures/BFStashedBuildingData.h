// FBFStashedBuildingData: what a building taken out of the model keeps to come back: its
// shared-state record with its key plans and levels, its legacy JSON form, both taken when it was
// stashed, and the overrides of its levels' product instances by instance id.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceOverrideProperties.h"

#include <memory>

class FJsonObject;
class FBFSchemaObject;

struct FBFStashedBuildingData
{
	std::shared_ptr<FBFSchemaObject> SharedStateObject;
	std::shared_ptr<FJsonObject> JsonObject;
	TMap<FGuid, FBFProductInstanceOverrideProperties> ProductInstanceOverrides;
};
