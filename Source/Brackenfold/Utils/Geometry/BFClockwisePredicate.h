// FBFClockwisePredicate: sorts points by angle about a centre. True when B lies clockwise of A
// about the centre in x-right, y-up axes, or on the same line through it: (A - C) x (B - C) <= 0.
// Because equal points answer true it is no strict ordering: std::sort must not be given it.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FBFClockwisePredicate
{
	FVector2D Center;

	explicit FBFClockwisePredicate(const FVector2D& InCenter) : Center(InCenter) {}

	bool operator()(const FVector2D& A, const FVector2D& B) const { return ((A - Center) ^ (B - Center)) <= 0.0; }
};
