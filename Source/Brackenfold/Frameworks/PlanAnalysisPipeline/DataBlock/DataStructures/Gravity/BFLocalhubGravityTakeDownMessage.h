// FBFLocalhubGravityTakeDownMessage: why a take-down failed or what it found, with the product
// instances concerned.
#pragma once

#include "Source/Brackenfold/Enums/BFGravityTakeDownMessageCode.h"
#include "Source/Brackenfold/Enums/BFGravityTakeDownMessageLevel.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubProductInstanceKey.h"

#include <memory>
#include <vector>

struct FBFLocalhubGravityTakeDownMessage
{
	BF_LOCALHUB_RECORD(FBFLocalhubGravityTakeDownMessage)

	EBFGravityTakeDownMessageLevel Level = EBFGravityTakeDownMessageLevel::Undefined;
	EBFGravityTakeDownMessageCode Code{};
	std::vector<std::shared_ptr<FBFLocalhubProductInstanceKey>> ProductInstanceKeys;
};
