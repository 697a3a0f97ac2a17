// BFSegmentGroupExpansion: turns a segment group into the polylines a polyline render component
// draws: the centre line and the lines offset to either side by each segment's thickness, with
// mitred corners.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroup.h"

#include <memory>
#include <vector>

struct FBFKeyedPoint
{
	FVector2D Point;
	std::shared_ptr<FBFSelectionKey> Key;
};

namespace BFSegmentGroupExpansion
{
	// One list per side of the group, in the order centre, first side, second side; nothing for an
	// empty group.
	std::vector<std::vector<FBFDrawSegment>> ExpandSegmentGroup(const FBFSegmentGroup& Group, bool bClosed);
	// The points offset by Factor times the thickness of the segments beside them (-1 first side,
	// +1 second side, 0 the centre line), joined into segments.
	std::vector<FBFDrawSegment> OffsetPolyline(const std::vector<FBFKeyedPoint>& Points, bool bClosed, const FBFSegmentGroup& Group, float Factor);
}
