// FBFProductStyleFilter: which product entries need a look of their own this frame: connectors
// drawn on top or notched, see-through toppings, and keyed instances that blink, are selected or
// hovered, are invalid while problems show, or carry an overlay colour. Immutable once built.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductSnapBlinks.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleFilter.h"

class FBFProductStyleFilter : public FBFRepresentationStyleFilter
{
public:
	// Leaves the level index unset.
	[[nodiscard]] bool ShouldApplyStyle(
		double Time, std::optional<int32>& LevelIndex, const FBFVisibleLayers& Layers, const FBFRepresentationStyle& Style) const override;

	TSet<FBFProductInstanceKey> OverlayKeys;
	TSet<FBFProductInstanceKey> SelectedOrHoveredKeys;
	TSet<FBFProductInstanceKey> InvalidKeys;
	FBFProductSnapBlinks Blinks;
};
