// FBFLocalhubProductInstanceStyle: how the page styles one product instance: an overlay colour as
// hexadecimal text, or none.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubProductInstanceKey.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"

#include <memory>
#include <optional>
#include <string>

struct FBFLocalhubProductInstanceStyle
{
	BF_LOCALHUB_RECORD(FBFLocalhubProductInstanceStyle)

	std::shared_ptr<FBFLocalhubProductInstanceKey> Key = std::make_shared<FBFLocalhubProductInstanceKey>();
	std::optional<std::string> OverlayColor;
};

namespace BF
{
// The page's style as the building keeps it; the colour through the hexadecimal colour parser.
FBFProductInstanceStyle ToProductInstanceStyle(const FBFLocalhubProductInstanceStyle& Record);
}
