// FBFSeedMatcher: finds the existing object (a space or a deck region, its seed) that a newly
// computed outline continues, so the new outline takes over its settings. A seed scores the summed
// area of all pieces where it overlaps the outline; with equal outlines ranking first, a seed with
// the same outline beats any overlap. Ties go to the earlier seed. The seeds' polygons are built
// once, when first needed.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedAnswers.h"
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <optional>
#include <vector>

class FBFSeedMatcher
{
public:
	// Each seed as its loops: the outer one first, then the holes. Answers, when given, keeps the
	// answers from run to run: it starts a run here and is asked before each search.
	FBFSeedMatcher(
		std::vector<std::vector<std::vector<FVector2D>>> InSeedLoops, bool bInEqualOutlineFirst, FBFSeedAnswers* InAnswers = nullptr);

	// The polygon of loops: the first cleaned and wound as the outline, each further one a hole.
	[[nodiscard]] static FBFPolygon2D MakePolygon(const std::vector<std::vector<FVector2D>>& Loops);

	// The index of the seed the outline continues; none when no seed overlaps it with an area
	// (touching along an edge is no overlap) nor has the same outline.
	[[nodiscard]] std::optional<int32> FindBestSeed(const std::vector<std::vector<FVector2D>>& Loops) const;
	// FindBestSeed for each outline in turn, with the same answers; many searches run in parallel.
	[[nodiscard]] std::vector<std::optional<int32>> FindBestSeeds(const std::vector<std::vector<std::vector<FVector2D>>>& Outlines) const;

private:
	[[nodiscard]] std::optional<int32> SearchBestSeed(const std::vector<std::vector<FVector2D>>& Loops) const;

	const FBFPolygon2D& GetSeedPolygon(std::size_t Index) const;

	std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
	mutable std::vector<std::optional<FBFPolygon2D>> SeedPolygons;
	bool bEqualOutlineFirst = false;
	// The seeds' outline boxes, grown by more than the touch tolerance: a seed whose box misses the
	// outline's box cannot meet it.
	FBFBoxGrid SeedBoxes;
	FBFSeedAnswers* Answers = nullptr;
};
