// FBFLineKey: what makes two queued lines the same line: the six endpoint coordinates truncated
// toward zero to whole units (saturating past the 32-bit range, 0 for NaN), start first, so a line
// and its reverse differ. Its hash is the line key the render side knows; equality compares the
// coordinates, so two lines whose keys collide stay two.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector.h"

#include <array>

struct FBFLineKey
{
	std::array<int32, 6> Coordinates{};

	FBFLineKey() = default;
	FBFLineKey(const FVector& Start, const FVector& End)
		: Coordinates{FMath::TruncToInt32(Start.X), FMath::TruncToInt32(Start.Y), FMath::TruncToInt32(Start.Z),
			  FMath::TruncToInt32(End.X), FMath::TruncToInt32(End.Y), FMath::TruncToInt32(End.Z)}
	{
	}

	// HashCombine(HashCombine(x, y), z) per endpoint, then HashCombine(start, end).
	[[nodiscard]] uint32 GetKeyHash() const
	{
		const auto Endpoint = [this](int32 First) {
			return HashCombine(HashCombine(GetTypeHash(Coordinates[First]), GetTypeHash(Coordinates[First + 1])), GetTypeHash(Coordinates[First + 2]));
		};
		return HashCombine(Endpoint(0), Endpoint(3));
	}

	friend bool operator==(const FBFLineKey& A, const FBFLineKey& B) = default;
	friend uint32 GetTypeHash(const FBFLineKey& Key) { return Key.GetKeyHash(); }
};
