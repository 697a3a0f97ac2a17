// The two questions the data actors ask of one visibility layer of a visibility state.
#pragma once

#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

namespace BFVisibilityLayers
{
	// False for a value that is no layer.
	inline bool IsVisible(const FBFVisibilityState& State, EBFVisibilityLayerName Layer)
	{
		const FBFVisibilityLayer* Entry = State.Layers.GetLayer(Layer);
		return Entry != nullptr && Entry->bVisible;
	}

	// Hidden or less than opaque: what lies behind it shows.
	inline bool IsSeeThrough(const FBFVisibilityState& State, EBFVisibilityLayerName Layer)
	{
		const FBFVisibilityLayer* Entry = State.Layers.GetLayer(Layer);
		return Entry == nullptr || Entry->IsHiddenOrTranslucent();
	}
}
