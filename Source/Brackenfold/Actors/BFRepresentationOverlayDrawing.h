// The representation manager actor's per-frame drawing: its lines and points through the global
// line renderer, and its labels as texts in the "Representation2DViewport" overlay root, sorted by
// their Id and then by gathering order so that later labels lie over earlier ones.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Actors/BFRepresentationOverlayRecords.h"

#include <optional>
#include <vector>

class ABFRepresentationManagerActor;
struct FBFCursorContext;

namespace BFRepresentationOverlayDrawing
{
	// Every line, then every point, transformed to world space, in array order.
	void FlushRepresentationPrimitives(ABFRepresentationManagerActor& Actor);
	// World labels are projected with the cursor context's view; those behind the camera are left
	// out. Sorts the actor's labels in place.
	void DrawRepresentationLabels(ABFRepresentationManagerActor& Actor, const FBFCursorContext& View);

	// Ascending Id, ties by gathering order.
	void SortLabels(std::vector<FBFRepresentationLabel>& Labels);
	// The viewport position of a world point; none behind the camera.
	[[nodiscard]] std::optional<FVector2D> ProjectToViewport(const FBFCursorContext& View, const FVector& World);
}
