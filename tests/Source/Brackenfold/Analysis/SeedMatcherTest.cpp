// Which existing object a newly computed outline continues: the seed with the largest summed
// overlap, an equal outline before any overlap where asked for, the earlier seed on ties, none for
// seeds that only touch.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
	using FLoops = std::vector<std::vector<FVector2D>>;

	FLoops Rectangle(double X0, double Y0, double X1, double Y1) { return {{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}}; }

	// The outline 0..100 × 0..10 (area 1000).
	const FLoops Outline = Rectangle(0, 0, 100, 10);
	// Overlaps the outline in two pieces of 400 each: 0..40 and 60..100, joined above it.
	const FLoops TwoPieces = {{{0, 0}, {40, 0}, {40, 20}, {60, 20}, {60, 0}, {100, 0}, {100, 30}, {0, 30}}};
	// Overlaps it in one piece of 500.
	const FLoops OnePiece = Rectangle(30, 0, 80, 10);

	TEST(SeedMatcher, PicksTheSeedAsTheCasesSay)
	{
		struct FCase
		{
			const char* Name;
			std::vector<FLoops> Seeds;
			bool bEqualOutlineFirst;
			std::optional<int32> Expected;
		};
		const FCase Cases[] = {
			// Scored by its last piece alone (400) it would lose to the single piece of 500.
			{"two pieces sum above one larger piece", {OnePiece, TwoPieces}, false, 1},
			{"the larger overlap wins", {Rectangle(0, 0, 20, 10), Rectangle(50, 0, 100, 10)}, false, 1},
			{"equal overlaps keep the earlier seed", {Rectangle(0, 0, 50, 10), Rectangle(50, 0, 100, 10)}, false, 0},
			{"touching along an edge is no overlap", {Rectangle(0, 10, 100, 20)}, false, std::nullopt},
			{"far away", {Rectangle(500, 500, 600, 600)}, false, std::nullopt},
			{"no seeds", {}, false, std::nullopt},
			// The earlier seed covers the outline as much as an equal one can.
			{"an equal outline beats an earlier seed covering it", {Rectangle(-10, -10, 110, 20), Outline}, true, 1},
			{"without the rank an equal outline only ties", {Rectangle(-10, -10, 110, 20), Outline}, false, 0},
			{"an equal outline beats two summed pieces", {TwoPieces, Outline}, true, 1},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			const FBFSeedMatcher Matcher(Case.Seeds, Case.bEqualOutlineFirst);
			EXPECT_EQ(Matcher.FindBestSeed(Outline), Case.Expected);
		}
	}

	TEST(SeedMatcher, HolesOfTheOutlineAndOfTheSeedsLeaveTheirAreaOut)
	{
		FLoops WithHole = Rectangle(0, 0, 100, 100);
		WithHole.push_back({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
		// The first seed fills the hole and the second one a side of the material; the third, as large
		// as the hole, lies across the material's corner and covers less of it than the second.
		const FBFSeedMatcher Matcher({Rectangle(10, 10, 90, 90), Rectangle(0, 0, 100, 10), Rectangle(-70, -70, 10, 10)}, false);
		EXPECT_EQ(Matcher.FindBestSeed(WithHole), 1);
	}
}
