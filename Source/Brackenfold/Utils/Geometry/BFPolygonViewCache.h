// FBFPolygonViewCache: what the orientation test and the triangulation of one point sequence
// found, kept by the caller so that many containment and relation tests over the same outline
// compute them once. Valid while the points do not change; nothing here invalidates it. One
// thread at a time.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

struct FBFPolygonViewCache
{
	// TriangleIndices holds the triangulation (also when it found no triangle).
	bool bHasTriangulation = false;
	// Indices into the sequence's points, three per triangle.
	std::vector<uint32> TriangleIndices;
	// The cached answer of FBFPolygonView::IsCounterClockwise, once either flag is set.
	bool bIsCounterClockwise = false;
	bool bIsClockwise = false;
};
