// BFSelectionUtils: the preset selection-key kinds that tools and the selection data filter with.
// Game thread.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKeyClassFilter.h"

#include <vector>

namespace BFSelectionUtils
{
	// Appends the kind of exactly the keys of one node of a data object (its index set, no second
	// sub-object); transient objects and reference levels allowed.
	void AddNodeKeyKind(std::vector<FBFSelectionKeyClassFilter>& Kinds);
	// Appends the kind of exactly the keys of two nodes of a data object (an edge, both indices set);
	// transient objects and reference levels allowed.
	void AddEdgeKeyKind(std::vector<FBFSelectionKeyClassFilter>& Kinds);
}
