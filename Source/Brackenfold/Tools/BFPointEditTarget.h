// FBFPointEditTarget: what a click of the point edit or split tool would act on: a segment key of a
// polyline (insert a node, or split at a new point) or a node key (remove it, or split there).
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

enum class EBFPointEditAction : uint8
{
	None = 0,
	// A node inserted into the segment; for the split tool, a cut at a new point on it.
	AtSegment = 1,
	// The node removed; for the split tool, a cut at that node.
	AtNode = 2,
};

struct FBFPointEditTarget
{
	EBFPointEditAction Action = EBFPointEditAction::None;
	FBFSelectionKey Key;
};
