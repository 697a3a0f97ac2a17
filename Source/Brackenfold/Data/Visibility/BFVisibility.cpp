/*
 * Picks one visibility layer for a polyline's attribute bits by walking the table in order.
 */
#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"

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
