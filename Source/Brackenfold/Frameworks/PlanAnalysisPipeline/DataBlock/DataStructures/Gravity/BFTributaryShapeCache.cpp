/*
 * Turns plan inputs into a list of 64-bit words that can be compared and hashed, and renews the
 * GUIDs of shapes taken from the cache.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryShapeCache.h"

#include <bit>

namespace BF::BuildingAnalysis
{
void FTributaryShapeKey::Add(double Value)
{
	// Bits are compared, not values, so 0.0 and -0.0 give different keys; that costs a new cut but
	// never a wrong match.
	Bits.push_back(std::bit_cast<uint64>(Value));
}

void FTributaryShapeKey::Add(const FVector2D& Point)
{
	Add(Point.X);
	Add(Point.Y);
}

void FTributaryShapeKey::Add(const std::vector<FVector2D>& Ring)
{
	Bits.push_back(static_cast<uint64>(Ring.size()));
	for (const FVector2D& Point : Ring)
	{
		Add(Point);
	}
}

void FTributaryShapeKey::Add(const FBFPolygon2D& Polygon)
{
	// The cuts read the outline's box as it is kept, not as the points would give it.
	Bits.push_back(Polygon.Bounds.bIsValid ? 1u : 0u);
	Add(Polygon.Bounds.Min);
	Add(Polygon.Bounds.Max);
	Add(Polygon.Points);
	Bits.push_back(static_cast<uint64>(Polygon.Holes.size()));
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Add(Hole.Points);
	}
}

// Equal hashes are harmless, since the map still compares the full word lists.
std::size_t FTributaryShapeKey::FHasher::operator()(const FTributaryShapeKey& Key) const
{
	// 64-bit FNV-1a over the words.
	uint64 Hash = 14695981039346656037ull;
	for (const uint64 Word : Key.Bits)
	{
		Hash = (Hash ^ Word) * 1099511628211ull;
	}
	return static_cast<std::size_t>(Hash);
}

FBFPolygon2D CopyWithNewGuids(const FBFPolygon2D& Polygon)
{
	FBFPolygon2D Copy = Polygon;
	// A zero GUID stays zero, so the copy has identities just where the source had them.
	if (Copy.Guid.IsValid())
	{
		Copy.Guid = FGuid::NewGuid();
	}
	for (FBFHoleRing2D& Hole : Copy.Holes)
	{
		if (Hole.Guid.IsValid())
		{
			Hole.Guid = FGuid::NewGuid();
		}
	}
	return Copy;
}
}
