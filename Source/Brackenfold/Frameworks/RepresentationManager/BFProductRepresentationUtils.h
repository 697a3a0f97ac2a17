// Helpers of the product representations: the building's invalid instances, points spaced along
// a segment and the material variant bits an entry is drawn with.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <vector>

class FBFRepresentationStyleStrategy;
class UBFBuildingPlacementData;
struct FBFVisibleLayers;

namespace BFProductRepresentationUtils
{
	// The keys of every instance marked not valid in the calculated plans of the placement's
	// building (unstashed first when needed); the levels and their instances are read in parallel.
	[[nodiscard]] TSet<FBFProductInstanceKey> CollectInvalidInstanceKeys(UBFBuildingPlacementData& Placement);

	// Count = floor(L / Spacing) - 1 points, evenly spaced L / Count apart after the start and the
	// last one at End; none when Count is below 1 or the spacing is not finite or not above 0.
	[[nodiscard]] std::vector<FVector> MakePointsAlongSegment(const FVector& Start, const FVector& End, float Spacing);

	// Transparent when the opacity is set and below 1, then the draw-on-top and outlined answers
	// (unset counts as clear).
	[[nodiscard]] uint8 GetMaterialFlags(
		const FBFRepresentationStyleStrategy& Strategy, const FBFRepresentationStyle& Element, double Time, const FBFVisibleLayers& Layers);
}
