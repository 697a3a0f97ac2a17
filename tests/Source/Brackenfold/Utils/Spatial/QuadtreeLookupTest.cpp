// The quadtree lookup against the tree's own box query: the same kept items in the same order, for
// a grid-aligned frame whose items lie on the tree's centre lines, small and large items, items
// that are not finite, and queries of every size.
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeLookup.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	using FTree = FBFQuadtreeNode<int32, 8>;

	TEST(QuadtreeLookup, AnswersTheKeptItemsInTheOrderOfTheTreesQuery)
	{
		case_random::CaseRandom Random(20261228);
		FTree Tree(FBox2D(FVector2D(0, 0), FVector2D(3000, 3000)), 100.0f);
		int32 Next = 0;
		// Boxes that are not finite; the one that meets no child goes in while the root is a leaf.
		const double NaN = std::numeric_limits<double>::quiet_NaN();
		Tree.Insert(Next++, FBox2D(FVector2D(NaN, 0), FVector2D(NaN, 10)));
		Tree.Insert(Next++, FBox2D(FVector2D(-std::numeric_limits<double>::infinity(), 0), FVector2D(10, 10)));
		// Beams of a 375-unit frame: many lie on the tree's centre lines and stay high in the tree.
		for (int32 Line = 0; Line <= 8; ++Line)
		{
			for (int32 Bay = 0; Bay < 8; ++Bay)
			{
				const double At = 375.0 * Line;
				const double From = 375.0 * Bay;
				Tree.Insert(Next++, FBox2D(FVector2D(From - 1, At - 1), FVector2D(From + 376, At + 1)));
				Tree.Insert(Next++, FBox2D(FVector2D(At - 1, From - 1), FVector2D(At + 1, From + 376)));
			}
		}
		for (int32 Item = 0; Item < 400; ++Item)
		{
			const FVector2D Corner(Random.uniform(-100, 3000), Random.uniform(-100, 3000));
			const double Size = Item % 20 == 0 ? Random.uniform(500, 3000) : Random.uniform(0, 60);
			Tree.Insert(Next++, FBox2D(Corner, Corner + FVector2D(Size, Random.uniform(0, 60))));
		}

		const auto Keep = [](int32 Payload) { return Payload % 3 != 1; };
		const TBFQuadtreeLookup<FTree> Lookup(Tree, Keep);
		int32 Answered = 0;
		for (int32 Query = 0; Query < 600; ++Query)
		{
			const FVector2D Corner(Random.uniform(-200, 3100), Random.uniform(-200, 3100));
			const double Size = Query % 10 == 0 ? Random.uniform(0, 4000) : Random.uniform(0, 80);
			const FBox2D Box(Corner, Corner + FVector2D(Size, Size));
			std::vector<int32> Expected = Tree.QueryBox(Box);
			std::erase_if(Expected, [&](int32 Payload) { return !Keep(Payload); });
			EXPECT_EQ(Lookup.QueryBox(Box), Expected) << "query " << Query;
			Answered += Expected.empty() ? 0 : 1;
		}
		EXPECT_GT(Answered, 150);
	}
}
