// BFVisibility: which visibility layer each polyline visibility bit draws on.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <optional>
#include <utility>

namespace BFVisibility
{
// In this order: a polyline carrying several bits is on the layer of the first row it carries.
inline constexpr std::pair<EBFPolylineAttributes, EBFVisibilityLayerName> PolylineAttributeLayers[] = {
	{EBFPolylineAttributes::ProgramVisibility, EBFVisibilityLayerName::Program},
	{EBFPolylineAttributes::FrameVisibility, EBFVisibilityLayerName::StructuralSkeleton},
	{EBFPolylineAttributes::DeckVisibility, EBFVisibilityLayerName::StructuralSlab},
	{EBFPolylineAttributes::BoundaryVisibility, EBFVisibilityLayerName::Envelope},
	{EBFPolylineAttributes::SiteVisibility, EBFVisibilityLayerName::Site},
	{EBFPolylineAttributes::WallsVisibility, EBFVisibilityLayerName::StructuralWalls},
	{EBFPolylineAttributes::GuidesVisibility, EBFVisibilityLayerName::Guides},
	{EBFPolylineAttributes::DimensionsVisibility, EBFVisibilityLayerName::Dimensions},
	{EBFPolylineAttributes::FacadeWallsVisibility, EBFVisibilityLayerName::FacadeWalls},
};

// The layer of the first row whose bit the attributes carry; none when no row matches.
std::optional<EBFVisibilityLayerName> FindPolylineLayer(uint64 Attributes);
}
