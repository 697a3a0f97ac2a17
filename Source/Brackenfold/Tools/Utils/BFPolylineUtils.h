// FBFPolylineUtils: what the editing tools share about polylines: telling guides and measures
// apart from building geometry, extruding selected segments out of an outline, and taking out the
// nodes an extrusion left on a straight run or on a fold.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <utility>
#include <vector>

class UBFFocusableDataObject;
class UBFPolyLineData;
class UObject;

struct FBFPolylineUtils
{
	// A polyline whose role is a guide, a length, an angle or a depth/width measure.
	static bool IsGuideOrMeasurePolyline(const UObject* Object);
	// A length, angle or depth-width measure.
	static bool IsMeasurePolyline(const UObject* Object);
	// The container's guides, then its length, angle and depth/width measures.
	static std::vector<UBFPolyLineData*> GetGuideAndMeasurePolylines(const UBFFocusableDataObject* Container);
	// For each segment key of the polyline, from the last key to the first, removes the node before
	// the segment and the node after it when it lies on one line with its neighbours (a straight run
	// or a fold), as long as the role lets that node go. Open ends are never removed. Whether any
	// node was removed; all of it in one broker batch.
	static bool CleanUpFoldedEdges(UBFPolyLineData* Polyline, const std::vector<FBFSelectionKey>& Keys);
	// Frees the selected segments of the polyline to move away from the rest of its outline while
	// staying joined to it: the selected segments make chains, and at each chain end that meets an
	// unselected segment a node is put at the end's position on the unselected side. Only where the
	// role lets nodes be inserted; all of it in one broker batch. Whether a node was inserted.
	static bool ExtrudeEdges(UBFPolyLineData* Polyline, const std::vector<FBFSelectionKey>& Keys);
	// The keys whose main object is a polyline, by polyline in the order the polylines first appear.
	static std::vector<std::pair<UBFPolyLineData*, std::vector<FBFSelectionKey>>> GroupKeysByPolyline(const std::vector<FBFSelectionKey>& Keys);
};
