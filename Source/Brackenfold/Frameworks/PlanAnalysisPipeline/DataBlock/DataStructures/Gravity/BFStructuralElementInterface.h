// FStructuralElementInterface: where one element of a link touches the other, on the element's
// physical geometry: one point (a contact point), two (the ends of a contact segment) or, for an
// area contact, a ring with its holes. Consumers must expect an interface without points: a floor
// on a wall whose base line misses it gets one.
#pragma once

#include "Platform/Core/Math/Vector.h"

#include <vector>

namespace BF::BuildingAnalysis
{
struct FStructuralElementInterface
{
	void SetPoints(std::vector<FVector> InPoints) { Points = std::move(InPoints); }

	std::vector<FVector> Points;
	// The holes of an area contact; empty otherwise.
	std::vector<std::vector<FVector>> Holes;
};

using FElementInterface = FStructuralElementInterface;
}
