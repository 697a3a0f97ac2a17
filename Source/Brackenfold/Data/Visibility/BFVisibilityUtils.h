// BFVisibilityUtils: whether a polyline shows under a visibility state, through the polyline
// attribute bit of each visibility layer. Hover, snapping and selection skip hidden polylines.
#pragma once

#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <span>
#include <utility>
#include <vector>

struct FBFVisibilityState;

namespace BFVisibilityUtils
{
	using FLayerAttribute = std::pair<EBFPolylineAttributes, EBFVisibilityLayerName>;

	// The nine layers that polylines can lie on, each with its attribute bit, in table order.
	[[nodiscard]] std::vector<FLayerAttribute> GetLayerAttributeTable();
	// The bits of the layers; layers without a bit (the grid, problems, underlays, ...) add nothing.
	[[nodiscard]] EBFPolylineAttributes GetLayerAttributeMask(std::span<const EBFVisibilityLayerName> Layers);
	// The attributes share a bit with the state's visible layers: a polyline on no layer never shows.
	[[nodiscard]] bool IsPolylineVisible(EBFPolylineAttributes Attributes, const FBFVisibilityState& VisibilityState);
	// The same against visible layers already worked out.
	[[nodiscard]] bool IsPolylineVisible(EBFPolylineAttributes Attributes, uint64 VisibleLayers);
}
