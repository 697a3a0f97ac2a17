/*
 * Decides in two stages whether an entry gets the product strategy's look: first by its role and
 * the state of the layers, which needs no product key, then by its key against the blinks and key
 * sets.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleFilter.h"

#include "Source/Brackenfold/BFStructuralRoleSets.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleLayers.h"

namespace
{
	using namespace BFProductStyleLayers;

	bool NeedsRoleLook(const FBFVisibleLayers& Layers, const FBFRepresentationStyle& Style)
	{
		using namespace BFStructuralRoleSets;
		if (!Style.Role.has_value())
		{
			return false;
		}
		const EBFStructuralRole Role = *Style.Role;
		const bool bConnector = Contains(ConnectorRoles, Role);
		// A notched connector passes whether or not connections draw on top, because the strategy
		// has an opacity for both cases, 1 on top and 0 otherwise. A topping passes at a layer
		// opacity of 0.5, say, but not at 1.
		return (bConnector && DrawsOnTop(Layers, EBFVisibilityLayerName::StructuralConnection)) ||
			   (Contains(StructuralToppingRoles, Role) && FindSeeThroughOpacity(Layers, EBFVisibilityLayerName::StructuralSlab).has_value()) ||
			   (Role == EBFStructuralRole::NonStructuralTopping &&
				   FindSeeThroughOpacity(Layers, EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements).has_value()) ||
			   (bConnector && Style.bIsNotched.value_or(false));
	}
}

bool FBFProductStyleFilter::ShouldApplyStyle(
	double Time, std::optional<int32>& LevelIndex, const FBFVisibleLayers& Layers, const FBFRepresentationStyle& Style) const
{
	LevelIndex.reset();
	if (NeedsRoleLook(Layers, Style))
	{
		return true;
	}
	if (!Style.ProductInstanceKey.has_value())
	{
		return false;
	}
	const FBFProductInstanceKey& Key = *Style.ProductInstanceKey;
	return Blinks.FindBlinkElapsed(Time, Key).has_value() || SelectedOrHoveredKeys.Contains(Key) ||
		   (IsVisible(Layers, EBFVisibilityLayerName::Problems) && InvalidKeys.Contains(Key)) || OverlayKeys.Contains(Key);
}
