// FBFProductStyleStrategy: how a product entry the filter passed is drawn: a blink fading from the
// snap colour, the invalid look plus any overlay colour, the notched look of connectors drawn on
// top, the see-through toppings and hidden notched connectors, and what draws on top. Never
// outlined. Immutable once built.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductSnapBlinks.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleStrategy.h"

class FBFProductStyleStrategy : public FBFRepresentationStyleStrategy
{
public:
	[[nodiscard]] std::optional<FBFRepresentationMeshEffect> GetMeshEffect(
		double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const override;
	[[nodiscard]] std::optional<float> GetOpacity(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const override;
	[[nodiscard]] std::optional<bool> GetDrawOnTop(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const override;
	[[nodiscard]] std::optional<bool> GetOutlined(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const override;

	TMap<FBFProductInstanceKey, FBFProductInstanceStyle> OverlayStyles;
	TSet<FBFProductInstanceKey> SelectedOrHoveredKeys;
	TSet<FBFProductInstanceKey> InvalidKeys;
	FBFRepresentationMeshEffectStyle InvalidStyle;
	FBFProductSnapBlinks Blinks;
	FBFRepresentationMeshEffectStyle NotchedStyle;
};
