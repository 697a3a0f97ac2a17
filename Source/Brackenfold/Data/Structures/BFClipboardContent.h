// FBFClipboardContent: what a copy hands to a paste, in schema form: the owner of the copied lines,
// the lines and the selection at the time of the copy.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

struct FBFClipboardContent
{
	FGuid Owner;
	std::vector<std::shared_ptr<BFSchema::polyline>> Polylines;
	std::vector<std::shared_ptr<BFSchema::selectionKey>> Selection;
};
