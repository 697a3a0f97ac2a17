// The gravity overlays of a focused building, drawn into the global line renderer every frame:
// the tributary areas of each level with the live-load lines of its columns and beams, and the
// take-down graph with every structural instance in its role's line style.
#pragma once

#include "Platform/Core/Math/Vector.h"

#include <vector>

struct FBFGravityPipelineData;
class UBFBuildingPlacementData;

namespace BFGravityOverlays
{
	// Per level with tributary data, its areas' outer rings 4 units above the level's top, then an
	// inset live-load line per column (at its own height) and beam (at the drawing height), or a
	// point for one with a single position.
	void DrawGravityTributaryAreas(UBFBuildingPlacementData& Placement, const FBFGravityPipelineData* GravityData);
	// Every instance of every level's plan as its role's take-down line style draws it; a role the
	// theme gives no style is skipped, reported once per call.
	void DrawGravityTakeDownGraph(UBFBuildingPlacementData& Placement);

	// The points after the start, evenly spaced roughly the spacing apart, the last one the end;
	// none when the segment is too short for one step of twice the spacing.
	[[nodiscard]] std::vector<FVector> BuildSubdivisionPoints(const FVector& Start, const FVector& End, float Spacing);
}
