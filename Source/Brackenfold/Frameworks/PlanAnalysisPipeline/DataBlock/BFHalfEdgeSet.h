// FBFHalfEdgeSet: the half-edges of a key-plan pipeline's simplified plan, with the half-edges of
// each full edge and the full edge of each half-edge.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdge.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanEdge.h"

#include <vector>

struct FBFHalfEdgeSet
{
	// Replaces a record of the same key; lists the key under its full edge.
	void Add(const FBFHalfEdge& Record);
	// Add for both half-edges of one full edge, the full edge looked up once.
	void AddTwins(const FBFHalfEdge& First, const FBFHalfEdge& Second);
	void Reset();

	[[nodiscard]] const FBFHalfEdge* Find(const FBFHalfEdgeKey& Key) const { return Records.Find(Key); }

	TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs> Records;
	// By the full edge's unordered vertex pair, its half-edge keys in the order added.
	TMap<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>, TBFUnorderedGuidPairMapKeyFuncs<std::vector<FBFHalfEdgeKey>>> HalfEdgesByFullEdge;
	TMap<FBFHalfEdgeKey, FBFPlanEdge> FullEdgeByHalfEdge;
};
