#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleFilter.h"

#include "Source/Brackenfold/BFStructuralRoleSets.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"

namespace
{
	bool DrawsOnTop(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->ShouldDrawOnTop();
	}

	bool IsSeeThrough(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->Opacity != 1.0f;
	}

	bool IsVisible(const FBFVisibleLayers& Layers, EBFVisibilityLayerName Name)
	{
		const FBFVisibilityLayer* Layer = Layers.GetLayer(Name);
		return Layer != nullptr && Layer->bVisible;
	}

	bool NeedsRoleLook(const FBFVisibleLayers& Layers, const FBFRepresentationStyle& Style)
	{
		using namespace BFStructuralRoleSets;
		if (!Style.Role.has_value())
		{
			return false;
		}
		const EBFStructuralRole Role = *Style.Role;
		const bool bConnector = Contains(ConnectorRoles, Role);
		return (bConnector && DrawsOnTop(Layers, EBFVisibilityLayerName::StructuralConnection)) ||
			   (Contains(StructuralToppingRoles, Role) && IsSeeThrough(Layers, EBFVisibilityLayerName::StructuralSlab)) ||
			   (Role == EBFStructuralRole::NonStructuralTopping &&
				   IsSeeThrough(Layers, EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements)) ||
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
