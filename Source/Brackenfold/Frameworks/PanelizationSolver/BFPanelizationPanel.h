// FBFPanelizationPanel: one floor panel laid by a lane.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <optional>
#include <vector>

struct FBFProductInstance;

struct FBFPanelizationPanel
{
	// The panel's piece of the lane, nearly collinear corners removed.
	std::vector<FVector2D> Outline;
	// The outline moved inwards by the edge gap (by nothing for a filler panel).
	std::vector<FVector2D> InsetOutline;
	std::vector<const FBFProductInstance*> SupportingInstances;
	// The panel's number in its lane (from 1) plus the lane index times 4096.
	int32 Id = 0;
	// The mean of the inset outline's points.
	FVector2D Center = FVector2D(0.0, 0.0);
	// The same mean, kept in the lane frame.
	std::optional<FVector2D> CachedCenter;
	// True between two supports, false for a filler panel.
	bool bSupported = false;
};
