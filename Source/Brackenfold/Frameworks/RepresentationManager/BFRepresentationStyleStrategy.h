// FBFRepresentationStyleStrategy: decides each frame how an entry of a given style is drawn; every
// answer is optional, unset meaning the entry's default look.
#pragma once

#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationMeshEffect.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <optional>

struct FBFVisibleLayers;

class FBFRepresentationStyleStrategy
{
public:
	virtual ~FBFRepresentationStyleStrategy() = default;

	[[nodiscard]] virtual std::optional<FBFRepresentationMeshEffect> GetMeshEffect(
		double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const = 0;
	[[nodiscard]] virtual std::optional<float> GetOpacity(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const = 0;
	[[nodiscard]] virtual std::optional<bool> GetDrawOnTop(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const = 0;
	[[nodiscard]] virtual std::optional<bool> GetOutlined(double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const = 0;
};
