// Where a polyline's node is drawn when its line is drawn beside the centre: moved off the corner
// along the corner's offset direction, to the first side or the second.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

namespace BFPolyLineNodeOffset
{
	// Alignment 2 (centre) keeps the point; 1 moves it by -Offset along the corner's unit
	// bisector of the two edges' normals, 4 by +Offset (the other side); any other alignment
	// keeps it too. The bisector is zero where the edges fold straight back or have no length.
	FVector2D ComputeOffsetPoint(const FVector2D& Point, const FVector2D& Previous, const FVector2D& Next, uint8 Alignment, float Offset);
}
