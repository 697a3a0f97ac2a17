// FBFLevelDebugGeometry: the points and lines the wall joints stage records on a level while debug
// drawing is on, in the shape of the representation manager's point and line primitives.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

struct FBFDebugPoint
{
	FVector Position;
	float Size = 0.0f;
	FLinearColor Colour;

	bool operator==(const FBFDebugPoint&) const = default;
};

struct FBFDebugLine
{
	FVector Start;
	FVector End;
	float Thickness = 0.0f;
	FLinearColor Colour;

	bool operator==(const FBFDebugLine&) const = default;
};

struct FBFLevelDebugGeometry
{
	std::vector<FBFDebugPoint> Points;
	std::vector<FBFDebugLine> Lines;
};
