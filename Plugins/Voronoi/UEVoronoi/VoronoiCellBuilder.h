// FVoronoiCellBuilder: collects point and segment sites on the integer grid, builds their Voronoi
// diagram and gives every site's cell clipped to a square box around an outline.
//
// Site indices: the point sites are 0 to P-1 in list order, the segment sites P to P+S-1.
// A cell is the part of the box nearer to its site than to any other site, box corners included,
// so the cells of all sites cover the box without overlap: a lone site gets the whole box, two
// sites the two halves. Cell polygons are open (the first point is not repeated), run
// counter-clockwise in x-right, y-up axes, and may repeat a vertex shared by consecutive edges.
// One builder per computation; not shared between threads.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/Vector2D.h"

#include <utility>
#include <vector>

using FVoronoiCellMap = TMap<uint64, std::vector<FVector2D>>;

class FVoronoiCellBuilder
{
public:
	struct FSegment
	{
		FIntPoint Start;
		FIntPoint End;
	};

	// Appends the point site and returns its index.
	uint64 AddPoint(const FIntPoint& Point);

	// Fills Cells (not cleared first; an index already present is replaced). The box is the square
	// of side four times the larger extent of the outline's bounds, centred on them; an empty
	// outline gives no cells. Curved cell edges (between a point and a segment site) become chords
	// no farther than MaxDiscretizationDistance from the arc.
	void ComputeCells(const std::vector<FVector2D>& OutlinePoints, FVoronoiCellMap& Cells, float MaxDiscretizationDistance) const;

	std::vector<FIntPoint> Points;
	std::vector<FSegment> Segments;
};
