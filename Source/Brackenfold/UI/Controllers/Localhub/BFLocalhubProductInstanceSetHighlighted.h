// FBFLocalhubProductInstanceSetHighlighted: the product instances shown as selected and as
// hovered, in either direction.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubProductInstanceKey.h"

#include <memory>
#include <vector>

struct FBFLocalhubProductInstanceSetHighlighted
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductInstanceSetHighlighted)

	std::vector<std::shared_ptr<FBFLocalhubProductInstanceKey>> Products;
	std::vector<std::shared_ptr<FBFLocalhubProductInstanceKey>> HoveredProductInstanceKeys;
};
