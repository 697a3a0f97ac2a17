// FBFPanelizationStation: a line across the deck at which a panel may end: a beam or wall (kind 1),
// a line between two close columns (kind 2) or an end edge of a lane (kind 3).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

struct FBFProductInstance;

struct FBFPanelizationStation
{
	static constexpr int32 SupportKind = 1;
	static constexpr int32 ColumnLineKind = 2;
	static constexpr int32 LaneEndKind = 3;

	// Two or more points; two for a beam or wall.
	std::vector<FVector2D> Points;
	int32 Kind = SupportKind;
	// A panel may not run past a continuous station.
	bool bContinuous = false;
	// The station carries panels.
	bool bBearing = false;
	// The instances the station stands for; they belong to the caller's instance pool.
	std::vector<const FBFProductInstance*> Instances;
};
