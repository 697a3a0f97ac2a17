// BFCanvasPlacement: the one rule for where the actor of a placed object stands on its design
// canvas, used when it is spawned and whenever its placement moves.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"

class AActor;

namespace BFCanvasPlacement
{
	// The placement's rotation at the canvas actor's root location + the placement's translation +
	// Offset, with unit scale; a canvas without a root counts as standing at the origin.
	FTransform PlaceOnCanvas(const AActor* Canvas, const FTransform& Placement, const FVector& Offset = FVector::ZeroVector);
}
