// FBFRepresentationStyleFilter: decides each frame whether an entry of a given style needs a look
// of its own at all; the style strategy then gives that look.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <optional>

struct FBFVisibleLayers;

class FBFRepresentationStyleFilter
{
public:
	virtual ~FBFRepresentationStyleFilter() = default;

	// LevelIndex is the focused level's index in its building, when a level is focused.
	[[nodiscard]] virtual bool ShouldApplyStyle(
		double Time, std::optional<int32>& LevelIndex, const FBFVisibleLayers& Layers, const FBFRepresentationStyle& Style) const = 0;
};
