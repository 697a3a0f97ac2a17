#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"

uint64 BFVisibility::LayersToPolylineAttributes(std::span<const EBFVisibilityLayerName> Layers)
{
	uint64 Attributes = 0;
	for (const EBFVisibilityLayerName Layer : Layers)
	{
		for (const auto& [Bit, BitLayer] : PolylineAttributeLayers)
		{
			if (BitLayer == Layer)
			{
				Attributes |= static_cast<uint64>(Bit);
			}
		}
	}
	return Attributes;
}

std::optional<EBFVisibilityLayerName> BFVisibility::FindPolylineLayer(uint64 Attributes)
{
	for (const auto& [Bit, Layer] : PolylineAttributeLayers)
	{
		if ((Attributes & static_cast<uint64>(Bit)) != 0)
		{
			return Layer;
		}
	}
	return std::nullopt;
}
