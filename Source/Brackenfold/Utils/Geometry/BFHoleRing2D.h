// FBFHoleRing2D: a hole of an FBFPolygon2D. Holes are kept counter-clockwise.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"

#include <vector>

class FBFHoleRing2D : public FBFRing2D
{
public:
	FBFHoleRing2D() = default;
	// The cleaning constructor of FBFRing2D; the winding is left as it is.
	explicit FBFHoleRing2D(std::vector<FVector2D> InPoints) : FBFRing2D(std::move(InPoints)) {}

	// The points unchanged, the zero GUID, bounds computed; the winding is left as it is.
	[[nodiscard]] static FBFHoleRing2D FromRawPoints(std::vector<FVector2D> InPoints)
	{
		return FBFHoleRing2D(FRawPoints{}, std::move(InPoints));
	}

	[[nodiscard]] bool IsHole() const override { return true; }

private:
	FBFHoleRing2D(FRawPoints Tag, std::vector<FVector2D> InPoints) : FBFRing2D(Tag, std::move(InPoints)) {}
};
