// The layer tests the product style filter and strategy share; a layer that is no entry of the
// visibility state counts as hidden, opaque and not drawn on top.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

namespace BFProductStyleLayers
{
	inline bool DrawsOnTop(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->ShouldDrawOnTop();
	}

	// The layer's opacity when it is not exactly 1.
	inline std::optional<float> FindSeeThroughOpacity(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->Opacity != 1.0f ? std::optional<float>(Layer->Opacity) : std::nullopt;
	}

	inline bool IsVisible(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->bVisible;
	}
}
