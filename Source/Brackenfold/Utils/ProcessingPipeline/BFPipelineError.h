// FBFPipelineError: one error an analysis run reports: its code, the pipeline's owner and source,
// the objects and product instances it is about, and an optional message for developers. Its id
// is a hash of that content, so the same error found again has the same id.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <optional>
#include <string>
#include <vector>

struct FBFPipelineError
{
	// Sorts both arrays (product instances by instance id then level id, selection keys by hash)
	// and sets Id from the content, so the order in which related objects were added does not count.
	void ComputeId();

	FGuid Id;
	int32 Code = 0;
	FGuid OwnerId;
	FGuid SourceId;
	uint8 SourceKind = 0;
	std::vector<FBFWeakRefSelectionKey> SelectionKeys;
	std::vector<FBFProductInstanceKey> RelatedInstances;
	bool bHasDebugMessage = false;
	std::optional<std::string> DebugMessage;
};
