// The line and point primitives a representation draws, in the field order the consumer reads.
// Producers write flags 0 and a line id of -1; the reserved bytes stay zero.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector.h"

#include <array>

struct FBFRepresentationLine
{
	FVector3f Start;
	FVector3f End;
	FLinearColor Color;
	uint8 Flags = 0;
	int32 Id = -1;
	float Thickness = 0.0f;
	std::array<uint8, 12> Reserved{};

	friend bool operator==(const FBFRepresentationLine&, const FBFRepresentationLine&) = default;
};

struct FBFRepresentationPoint
{
	FVector Position;
	float Size = 0.0f;
	FLinearColor Color;
	uint8 Flags = 0;
	std::array<uint8, 16> Reserved{};

	friend bool operator==(const FBFRepresentationPoint&, const FBFRepresentationPoint&) = default;
};
