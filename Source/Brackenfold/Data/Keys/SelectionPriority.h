// SelectionPriority: the ordered list of data classes that picking prefers, first to last. It is
// registered under its own name, which has no prefix.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionPriorityEntry.h"

#include <vector>

struct SelectionPriority
{
	DECLARE_STRUCT(SelectionPriority)

	std::vector<FBFSelectionPriorityEntry> SelectionPriority;
};
