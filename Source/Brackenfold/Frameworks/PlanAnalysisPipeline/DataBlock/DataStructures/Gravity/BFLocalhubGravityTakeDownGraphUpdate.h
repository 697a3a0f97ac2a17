// FBFLocalhubGravityTakeDownGraphUpdate: what one gravity run of a building tells the page: the
// links of its take-down graph or, when the take-down failed, no links and the messages saying why.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownMessage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"

#include <memory>
#include <vector>

struct FBFLocalhubGravityTakeDownGraphUpdate
{
	BF_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownGraphUpdate)

	FGuid BuildingId;
	int32 ProductInstancesLastUpdatedAt = -1;
	FBFLocalhubStructuralGraphLinks Links;
	std::vector<std::shared_ptr<FBFLocalhubGravityTakeDownMessage>> Messages;
};
