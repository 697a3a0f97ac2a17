// FBFLocalhubProductInstanceStyle: how the page styles one product instance: an overlay colour as
// hexadecimal text, or none.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubProductInstanceKey.h"

#include <memory>
#include <optional>
#include <string>

struct FBFLocalhubProductInstanceStyle
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductInstanceStyle)

	std::shared_ptr<FBFLocalhubProductInstanceKey> Key = std::make_shared<FBFLocalhubProductInstanceKey>();
	std::optional<std::string> OverlayColor;
};
