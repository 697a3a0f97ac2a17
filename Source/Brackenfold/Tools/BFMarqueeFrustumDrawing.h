// The marquee's debug drawing of its selection volume: the corners where three of its planes meet,
// each joined to every other, in the representation "MarqueeDebugFrustum" owned by the zero GUID,
// which each drawing replaces.
#pragma once

#include "Platform/Core/Math/ConvexVolume.h"
#include "Platform/Core/Math/Vector.h"

#include <string_view>
#include <vector>

namespace BFMarqueeFrustumDrawing
{
	inline constexpr std::string_view RepresentationName = "MarqueeDebugFrustum";

	// The meeting point of each triple of distinct planes (in index order) whose determinant is not
	// too small.
	std::vector<FVector> FindCorners(const FConvexVolume& Volume);
	// Does nothing while no representation manager is installed.
	void Draw(const FConvexVolume& Volume);
}
