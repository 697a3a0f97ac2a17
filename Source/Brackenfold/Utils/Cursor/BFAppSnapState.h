// FBFAppSnapState: the result of one snap evaluation: whether a winner was applied, where it lies
// in the world and on the screen, what it was (a point or a segment) and which kind the indicator
// shows, the snapped plane point, every candidate found near the cursor (sorted) and the plumb-bob
// guide lines for the overlays.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Source/Brackenfold/Enums/BFSnappablePointType.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

struct FBFCursorContext;

struct FBFAppSnapState
{
	using FLine = std::pair<FVector, FVector>;
	using FSnapped = std::variant<std::monostate, FBFSnappablePoint, FBFSnappableLineSegment>;

	FBFAppSnapState()
	{
		PlumbBobLines.reserve(1);
		ExtendedPlumbBobLines.reserve(2);
	}

	// Maps the candidate's location from its placement onto its plane and writes SnappedPoint;
	// valid (with the world location and screen position) only when that point projects onto the
	// screen of the cursor's view.
	bool ApplyCandidate(const FBFCursorContext& Cursor, const FBFSnappableObject& Candidate);

	bool bValid = false;
	std::optional<FVector> WorldLocation;
	std::optional<FVector2D> ScreenPosition;
	// The winning candidate; empty when none won.
	FSnapped Snapped;
	std::optional<EBFSnappablePointType> SnapType;
	// The snapped object's name, shown instead of the kind while node names are debugged.
	std::optional<FText> DebugLabel;
	FBFPlanePoint SnappedPoint;
	std::vector<FBFSnappablePoint> Points;
	std::vector<FBFSnappablePoint> GridPoints;
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FLine> PlumbBobLines;
	std::vector<FLine> ExtendedPlumbBobLines;
};
