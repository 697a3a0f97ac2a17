// The inputs and outputs of the tributary cells of one level: the supporting items, given as a
// point or a segment in plan, the sites made for them, and the cells found per item.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <vector>

namespace BF::BuildingAnalysis
{
struct FTributaryPointItem
{
	FGuid ItemId;
	FVector2D Position;
};

struct FTributarySegmentItem
{
	FGuid ItemId;
	FVector2D Start;
	FVector2D End;
};

struct FTributarySiteRecord
{
	FGuid ItemId;
	double X = 0.0;
	double Y = 0.0;
};

// Item id to the polygons of its tributary area.
using FTributaryCellMap = TMap<FGuid, std::vector<FBFPolygon2D>>;

// What a debug drawing of the cells reads: every unmerged cell of the segment items, and every
// site, including those of point items that got none.
struct FTributaryRawOutput
{
	FTributaryCellMap Cells;
	std::vector<FTributarySiteRecord> Sites;
};
}
