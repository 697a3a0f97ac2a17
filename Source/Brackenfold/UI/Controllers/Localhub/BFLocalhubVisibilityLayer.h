// FBFLocalhubVisibilityLayer: the typed form of one visibility layer, as the page and the
// project's visibility state exchange it. A decoded layer name may be 255 or Count: no layer.
#pragma once

#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

#include <vector>

struct FBFVisibleLayers;

struct FBFLocalhubVisibilityLayer
{
	BF_LOCALHUB_RECORD(FBFLocalhubVisibilityLayer)

	EBFVisibilityLayerName LayerName = EBFVisibilityLayerName::Undefined;
	bool bVisible = false;
	bool bDrawOnTop = false;
	float Opacity = 0.0f;
	bool bEditable = false;
};

namespace BF
{
// The sixteen layers of the set in index order, as the page's records.
std::vector<FBFLocalhubVisibilityLayer> ToLocalhubVisibilityLayers(const FBFVisibleLayers& Layers);
}
