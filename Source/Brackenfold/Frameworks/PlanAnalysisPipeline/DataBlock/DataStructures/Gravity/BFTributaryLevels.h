// FTributaryLevels: the per-level data from which a building's floors are divided among the
// items that carry them, and the two steps that work on it: the roof regions that a level leaves
// uncovered, and the tributary pieces hung on the floor toppings of the gravity graph. Every
// array holds one element per level, lowest level first.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryDeckRecord.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryItems.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryRegion.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryShapeCache.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

namespace BF::BuildingAnalysis
{
class FConnectedInstanceGraph;

// One piece of a level's cell cut by a deck and a region, by the positions of its item (in the
// level's cell map), deck and region.
struct FTributaryCutPiece
{
	FBFPolygon2D Polygon;
	int32 ItemIndex = 0;
	int32 DeckIndex = 0;
	int32 RegionIndex = 0;
};

using FTributaryPieceShapeCache = TTributaryShapeCache<std::vector<FTributaryCutPiece>>;

class FTributaryLevels
{
public:
	// The smallest piece or region kept, in square units; smaller slivers are dropped.
	static constexpr float MinPieceArea = 1.41f;

	// Appends to Regions[LevelIndex] the parts of level LevelIndex - 1 that level LevelIndex does
	// not cover, as roof regions; level 0 has none. Writes only that level's list, so all levels
	// may run in parallel.
	void ComputeUncoveredRegions(int32 LevelIndex);

	// Adds the level's tributary pieces to the TributaryPieces of its topping nodes: every cell of
	// the level cut by the eligible decks, then by the regions above the floor (those of the next
	// level, or for the top level the level's own outline as one roof region), lifted to the
	// level's elevation and hung on the topping that the deck owns. Flagged decks' planar toppings
	// take pieces of their own outline cut by the regions. A piece of a deck without owner topping
	// is skipped. Shapes, when given, keeps the cut pieces by the cells, decks and regions they
	// came from, and a later level with the same ones takes them from there.
	void BuildTributaryPieces(int32 LevelIndex, FConnectedInstanceGraph& Graph, FTributaryPieceShapeCache* Shapes = nullptr) const;

	// The polygon's outer ring, then each hole (cleaned), at height Elevation.
	[[nodiscard]] static std::vector<std::vector<FVector>> ToElevatedRings(double Elevation, const FBFPolygon2D& Polygon);

	// The sum of the heights of levels 0 to LevelIndex.
	[[nodiscard]] double GetElevation(int32 LevelIndex) const;

	// The boundary ring of each level.
	std::vector<std::vector<FVector2D>> LevelOutlines;
	std::vector<float> LevelHeights;
	// The tributary areas of each level's items.
	std::vector<FTributaryCellMap> Cells;
	std::vector<std::vector<FTributaryDeckRecord>> Decks;
	// The regions that load the floor of the level below: that level's spaces on this one, and the
	// roof regions added by ComputeUncoveredRegions.
	std::vector<std::vector<FTributaryRegion>> Regions;
};
}
