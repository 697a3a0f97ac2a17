// The shapes of a tributary computation kept for the run, by the plan inputs they came from.
// The levels of a building often repeat one floor: a computation whose inputs match an earlier
// one's bit for bit gives the same shapes, so the earlier shapes are taken (with new GUIDs)
// instead of being cut again. The item ids are not part of the key: the shapes are kept by item
// position, and each level names its own items.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace BF::BuildingAnalysis
{
// The plan inputs of one computation as a flat list of bit patterns; rings and lists are entered
// with their length first, so two different inputs never give one list.
class FTributaryShapeKey
{
public:
	void Add(double Value);
	void Add(const FVector2D& Point);
	void Add(const std::vector<FVector2D>& Ring);
	// The outline's box and points, then the number of holes and each hole.
	void Add(const FBFPolygon2D& Polygon);

	[[nodiscard]] bool operator==(const FTributaryShapeKey& Other) const { return Bits == Other.Bits; }

	struct FHasher
	{
		[[nodiscard]] std::size_t operator()(const FTributaryShapeKey& Key) const;
	};

private:
	std::vector<uint64> Bits;
};

// The polygon with a new GUID on itself and on each hole that had one, as a new cut would have.
[[nodiscard]] FBFPolygon2D CopyWithNewGuids(const FBFPolygon2D& Polygon);

template <typename TShapes>
class TTributaryShapeCache
{
public:
	// The shapes kept for the key, or null.
	[[nodiscard]] const TShapes* Find(const FTributaryShapeKey& Key) const
	{
		const auto Found = Known.find(Key);
		return Found != Known.end() ? &Found->second : nullptr;
	}

	void Add(FTributaryShapeKey Key, TShapes Shapes) { Known.insert_or_assign(std::move(Key), std::move(Shapes)); }

private:
	std::unordered_map<FTributaryShapeKey, TShapes, FTributaryShapeKey::FHasher> Known;
};
}
