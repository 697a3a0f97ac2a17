// FBFSeedAnswers: the seed search's answers kept from one run to the next. The search depends only
// on the seeds, the equal-outline rank and the outline, so while a drag keeps the seeds, an
// outline the moved node did not change gets the answer it got before without a search. A run
// over other seeds forgets every answer; the answers of the run before last are let go.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class FBFSeedAnswers
{
public:
	using FLoops = std::vector<std::vector<FVector2D>>;

	// Starts a run over these seeds.
	void BeginRun(const std::vector<FLoops>& Seeds, bool bEqualOutlineFirst);

	// The answer the outline got in this run or the one before, or null; an answer of the run before
	// is kept for the next run too.
	[[nodiscard]] const std::optional<int32>* Recall(const FLoops& Outline);
	void Add(const FLoops& Outline, std::optional<int32> Answer);

private:
	using FTable = std::unordered_map<uint64, std::vector<std::pair<FLoops, std::optional<int32>>>>;

	// The entry of the outline among the entries of its hash, or null.
	[[nodiscard]] static std::pair<FLoops, std::optional<int32>>* FindIn(FTable& Table, uint64 Hash, const FLoops& Outline);

	std::vector<FLoops> Seeds;
	bool bEqualOutlineFirst = false;
	bool bHasRun = false;
	FTable Previous;
	FTable Current;
};
