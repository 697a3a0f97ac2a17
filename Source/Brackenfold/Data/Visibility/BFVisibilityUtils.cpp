/*
 * Uses the polyline table in the opposite direction to FindPolylineLayer: layers become a bit
 * mask, and a polyline's attributes are tested against it.
 */
#include "Source/Brackenfold/Data/Visibility/BFVisibilityUtils.h"

#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include <iterator>

std::vector<BFVisibilityUtils::FLayerAttribute> BFVisibilityUtils::GetLayerAttributeTable()
{
	return {std::begin(BFVisibility::PolylineAttributeLayers), std::end(BFVisibility::PolylineAttributeLayers)};
}

EBFPolylineAttributes BFVisibilityUtils::GetLayerAttributeMask(std::span<const EBFVisibilityLayerName> Layers)
{
	uint64 Mask = 0;
	for (const EBFVisibilityLayerName Layer : Layers)
	{
		for (const auto& [Bit, BitLayer] : BFVisibility::PolylineAttributeLayers)
		{
			if (BitLayer == Layer)
			{
				Mask |= static_cast<uint64>(Bit);
			}
		}
	}
	return static_cast<EBFPolylineAttributes>(Mask);
}

bool BFVisibilityUtils::IsPolylineVisible(EBFPolylineAttributes Attributes, const FBFVisibilityState& VisibilityState)
{
	return IsPolylineVisible(Attributes, VisibilityState.GetVisibleLayers());
}

bool BFVisibilityUtils::IsPolylineVisible(EBFPolylineAttributes Attributes, uint64 VisibleLayers)
{
	// One shared bit is enough: with only Site visible, a polyline carrying the program and site
	// bits is visible, although FindPolylineLayer puts it on Program. Attributes without a
	// visibility bit give false.
	return (static_cast<uint64>(Attributes) & VisibleLayers) != 0;
}
