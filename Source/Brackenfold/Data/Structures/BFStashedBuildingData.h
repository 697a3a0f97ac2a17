// FBFStashedBuildingData: what a building taken out of the model keeps to come back: its own form,
// the forms of its levels and the ids of those levels. Empty by default.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

class FJsonObject;

struct FBFStashedBuildingData
{
	std::shared_ptr<FJsonObject> BuildingForm;
	std::shared_ptr<FJsonObject> LevelForms;
	TSet<FGuid> LevelIds;
	// The building's shared-document object as it stood when the building was stashed.
	std::shared_ptr<BFSchema::building> CrdtObject;
};
