/*
 * Matching narrows the seeds in steps of rising cost: a box grid query, a touch test on the outer
 * loops, then a polygon intersection whose area is the score. The constructor opens a run in the
 * answer store, if one is given, and both FindBestSeed and FindBestSeeds ask that store before
 * they search. Seed polygons are cached on first use without a lock, so the batch path builds all
 * of them before its searches go parallel.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <tuple>

namespace
{
	// Seeds touching the outline within this distance are intersected with it.
	constexpr float TouchTolerance = 1.0f;
	// How far the boxes searched for seeds reach beyond the outlines; above the tolerance.
	constexpr double BoxMargin = 2.0 * TouchTolerance;
	// From this many searches in one batch, the seeds' polygons are built first and the searches
	// run in parallel.
	constexpr std::size_t ParallelSearches = 64;

	struct FSeedScore
	{
		bool bEqualOutline = false;
		float Area = 0.0f;

		[[nodiscard]] bool Beats(const FSeedScore& Other) const
		{
			// The outline flag is compared before the area: an equal outline of area 2 beats an
			// overlap of 50. The comparison is strict, so on a tie the seed met first stays.
			return std::tie(bEqualOutline, Area) > std::tie(Other.bEqualOutline, Other.Area);
		}
	};

	const std::vector<FVector2D>& OuterLoop(const std::vector<std::vector<FVector2D>>& Loops)
	{
		// Static, so that the reference returned for an outline without loops stays valid.
		static const std::vector<FVector2D> None;
		return Loops.empty() ? None : Loops.front();
	}

	FBox2D OuterBox(const std::vector<std::vector<FVector2D>>& Loops)
	{
		FBox2D Box;
		for (const FVector2D& Point : OuterLoop(Loops))
		{
			Box += Point;
		}
		// An outline without points has an invalid box, which is returned as it is.
		return Box.bIsValid ? Box.ExpandBy(BoxMargin) : Box;
	}

	FBFBoxGrid MakeSeedBoxes(const std::vector<std::vector<std::vector<FVector2D>>>& SeedLoops)
	{
		std::vector<FBox2D> Boxes;
		Boxes.reserve(SeedLoops.size());
		for (const std::vector<std::vector<FVector2D>>& Loops : SeedLoops)
		{
			Boxes.push_back(OuterBox(Loops));
		}
		return FBFBoxGrid(Boxes);
	}
}

// The polygon and box members are built from the SeedLoops member, because the parameter has been
// moved from by then. SeedLoops must therefore stay declared before them.
FBFSeedMatcher::FBFSeedMatcher(
	std::vector<std::vector<std::vector<FVector2D>>> InSeedLoops, bool bInEqualOutlineFirst, FBFSeedAnswers* InAnswers)
	: SeedLoops(std::move(InSeedLoops))
	, SeedPolygons(SeedLoops.size())
	, bEqualOutlineFirst(bInEqualOutlineFirst)
	, SeedBoxes(MakeSeedBoxes(SeedLoops))
	, Answers(InAnswers)
{
	if (Answers != nullptr)
	{
		Answers->BeginRun(SeedLoops, bEqualOutlineFirst);
	}
}

FBFPolygon2D FBFSeedMatcher::MakePolygon(const std::vector<std::vector<FVector2D>>& Loops)
{
	// An empty list of loops gives a polygon with an empty outline.
	FBFPolygon2D Polygon(std::vector<std::vector<FVector2D>>{OuterLoop(Loops)});
	for (std::size_t Index = 1; Index < Loops.size(); ++Index)
	{
		Polygon.AddHole(Loops[Index]);
	}
	return Polygon;
}

const FBFPolygon2D& FBFSeedMatcher::GetSeedPolygon(std::size_t Index) const
{
	// Two threads must not fill the same entry at once. The vector gets its full size in the
	// constructor, so references to other entries stay valid.
	if (!SeedPolygons[Index].has_value())
	{
		SeedPolygons[Index] = MakePolygon(SeedLoops[Index]);
	}
	return *SeedPolygons[Index];
}

std::optional<int32> FBFSeedMatcher::FindBestSeed(const std::vector<std::vector<FVector2D>>& Loops) const
{
	if (Answers == nullptr)
	{
		return SearchBestSeed(Loops);
	}
	if (const std::optional<int32>* Known = Answers->Recall(Loops))
	{
		return *Known;
	}
	const std::optional<int32> Best = SearchBestSeed(Loops);
	Answers->Add(Loops, Best);
	return Best;
}

std::vector<std::optional<int32>> FBFSeedMatcher::FindBestSeeds(const std::vector<std::vector<std::vector<FVector2D>>>& Outlines) const
{
	std::vector<std::optional<int32>> Best(Outlines.size());
	// The outlines without a kept answer. An outline listed twice is searched twice with the same
	// answer, which is kept once.
	std::vector<std::size_t> Searched;
	for (std::size_t Index = 0; Index < Outlines.size(); ++Index)
	{
		// Recall moves entries between the tables, so this pass stays on the calling thread.
		const std::optional<int32>* Known = Answers != nullptr ? Answers->Recall(Outlines[Index]) : nullptr;
		if (Known != nullptr)
		{
			// Copied at once, since a later Recall may move the storage behind the pointer.
			Best[Index] = *Known;
		}
		else
		{
			Searched.push_back(Index);
		}
	}
	// With 63 searches the loop below runs in turn and builds only the seed polygons it needs;
	// with 64 all are built.
	if (Searched.size() >= ParallelSearches)
	{
		// Built here, each by one task, so that the searches only read them.
		ParallelFor("ParallelFor Task", static_cast<int32>(SeedLoops.size()), 16, [this](int32 Seed) {
			GetSeedPolygon(static_cast<std::size_t>(Seed));
		});
		ParallelFor("ParallelFor Task", static_cast<int32>(Searched.size()), 1, [&](int32 Search) {
			const std::size_t Index = Searched[static_cast<std::size_t>(Search)];
			// Each task writes its own element of Best, so no lock is needed.
			Best[Index] = SearchBestSeed(Outlines[Index]);
		});
	}
	else
	{
		for (const std::size_t Index : Searched)
		{
			Best[Index] = SearchBestSeed(Outlines[Index]);
		}
	}
	if (Answers != nullptr)
	{
		// Answers are added only after the searches are done, on this thread, as the tables have
		// no lock.
		for (const std::size_t Index : Searched)
		{
			Answers->Add(Outlines[Index], Best[Index]);
		}
	}
	return Best;
}

std::optional<int32> FBFSeedMatcher::SearchBestSeed(const std::vector<std::vector<FVector2D>>& Loops) const
{
	const FBFPolygon2D Polygon = MakePolygon(Loops);
	const std::vector<FVector2D>& Outer = OuterLoop(Loops);
	std::optional<int32> Best;
	FSeedScore BestScore;
	for (const int32 Candidate : SeedBoxes.Query(OuterBox(Loops)))
	{
		const std::size_t Index = static_cast<std::size_t>(Candidate);
		// Compares outer loops only, which is cheaper than building the seed's polygon and
		// intersecting it.
		if (!BFUtils2D::Intersects(FBFPolygonView(Outer), FBFPolygonView(OuterLoop(SeedLoops[Index])), TouchTolerance))
		{
			continue;
		}
		const FBFPolygon2D& Seed = GetSeedPolygon(Index);
		FSeedScore Score;
		Score.bEqualOutline = bEqualOutlineFirst && Seed.IsNearlyEqual(Polygon);
		for (const FBFPolygon2D& Piece : BFUtils2D::IntersectPolygons(Polygon, Seed))
		{
			// Pieces are summed: a seed overlapping in pieces of 3 and 4 scores 7 and beats one
			// with a single piece of 5.
			Score.Area += Piece.GetArea();
		}
		// A seed that only touches the outline gets past the tolerance test but has no area, so it
		// matches only by an equal outline.
		const bool bMatches = Score.bEqualOutline || Score.Area > 0.0f;
		if (bMatches && (!Best.has_value() || Score.Beats(BestScore)))
		{
			Best = static_cast<int32>(Index);
			BestScore = Score;
		}
	}
	return Best;
}
