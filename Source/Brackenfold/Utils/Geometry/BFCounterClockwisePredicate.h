// FBFCounterClockwisePredicate: sorts points by angle about a centre. True when B lies
// counter-clockwise of A about the centre in x-right, y-up axes: (A - C) x (B - C) > 0.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FBFCounterClockwisePredicate
{
	FVector2D Center;

	explicit FBFCounterClockwisePredicate(const FVector2D& InCenter) : Center(InCenter) {}

	bool operator()(const FVector2D& A, const FVector2D& B) const { return ((A - Center) ^ (B - Center)) > 0.0; }
};
