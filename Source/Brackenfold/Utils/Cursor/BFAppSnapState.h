// FBFAppSnapState: the snap state of one mouse trace: whether and where the cursor snapped, to what
// (a point or a segment), and the point and segment candidates found near the cursor.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Enums/BFSnappablePointType.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <optional>
#include <variant>
#include <vector>

struct FBFAppSnapState
{
	bool bSnapped = false;
	std::optional<FVector> SnappedLocation;
	// What the cursor snapped to; empty when it did not.
	std::variant<std::monostate, FBFSnappablePoint, FBFSnappableLineSegment> SnappedObject;
	std::optional<EBFSnappablePointType> SnapKind;
	std::vector<FBFSnappablePoint> PointCandidates;
	std::vector<FBFSnappableLineSegment> SegmentCandidates;
};
