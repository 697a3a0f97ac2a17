// The tributary areas of one level: each supporting item gets the part of the floor that lies
// nearer to it than to any other item, from the Voronoi cells of its sites clipped to the floor's
// outline. A segment item is sampled about every 32 units and its samples' cells, each cut to the
// outline, are merged.
//
// The areas of the items partition the outline: every cell is its site's whole region within the
// clip box, and every piece that clipping leaves is kept.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryItems.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryShapeCache.h"

#include <vector>

namespace BF::BuildingAnalysis
{
// The areas of one call, item by item: the segment items', then the point items'.
struct FTributaryItemAreas
{
	std::vector<std::vector<FBFPolygon2D>> SegmentAreas;
	std::vector<std::vector<FBFPolygon2D>> PointAreas;
};

using FTributaryCellShapeCache = TTributaryShapeCache<FTributaryItemAreas>;

// Adds the areas of the items of this outline to Cells (the map of the whole level, which no
// other thread may use during the call). Raw, when given, receives the unmerged segment cells and
// the sites. The items' tasks run in a parallel loop ("ParallelFor Task"), in order on the calling
// thread under bf.Debug.RunParallelForInSequence; each writes its own slot, and the slots are
// merged on the calling thread in item order, so the result does not depend on the switch. An
// empty outline adds nothing. Shapes, when given and Raw is not, keeps the areas by the items'
// positions and the outline, and a later call with the same ones takes them from there.
void ComputeTributaryCells(const std::vector<FTributaryPointItem>& PointItems, const std::vector<FTributarySegmentItem>& SegmentItems,
	const std::vector<FVector2D>& OutlinePoints, FTributaryCellMap& Cells, FTributaryRawOutput* Raw = nullptr,
	FTributaryCellShapeCache* Shapes = nullptr);
}
