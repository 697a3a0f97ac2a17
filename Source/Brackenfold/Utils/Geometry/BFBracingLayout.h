// The pieces of bracing a run from S to T carries in each bracing pattern, each from its bottom
// point to its top point.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"

#include <utility>
#include <vector>

namespace BFBracingLayout
{
	using FPiece = std::pair<FVector2D, FVector2D>;

	// V: from the middle to either end; inverted V: from either end to the middle; diagonal: S to
	// T; cross: S to T and T to S; eccentric: S to a fifth of the way and T to four fifths. Any
	// other pattern has no pieces.
	[[nodiscard]] std::vector<FPiece> LayOut(EBFBracingPattern Pattern, const FVector2D& S, const FVector2D& T);
}
