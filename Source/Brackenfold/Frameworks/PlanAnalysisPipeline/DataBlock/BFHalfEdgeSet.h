// FBFHalfEdgeSet: the half-edges of a key-plan pipeline's simplified plan, with the half-edges of
// each full edge.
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
	// AddTwins for each pair of Made in order (a record at an even index, its twin after it): the
	// records and the full edges' lists are filled side by side, with the same result.
	void AddAllTwins(const std::vector<FBFHalfEdge>& Made);
	// AddAllTwins for pairs whose full edges are distinct, none of them in the set yet and none
	// running from a vertex to itself, so that no key is there already: the keys are hashed in
	// parallel and no record is looked for before it is added.
	void AddDistinctTwins(const std::vector<FBFHalfEdge>& Made);
	void Reset();

	[[nodiscard]] const FBFHalfEdge* Find(const FBFHalfEdgeKey& Key) const { return Records.Find(Key); }

	// Whether the records came in twins, each pair new, through AddTwins alone: then the records in
	// slots 2k and 2k + 1 are the two half-edges of one full edge, and that edge lists just those.
	[[nodiscard]] bool HasTwinSlots() const { return bTwinSlots; }

	TSet<FBFHalfEdge, FBFHalfEdgeKeyFuncs> Records;
	// By the full edge's unordered vertex pair, its half-edge keys in the order added.
	TMap<FBFGuidPairKey, std::vector<FBFHalfEdgeKey>, TBFUnorderedGuidPairMapKeyFuncs<std::vector<FBFHalfEdgeKey>>> HalfEdgesByFullEdge;

private:
	bool bTwinSlots = true;
};
