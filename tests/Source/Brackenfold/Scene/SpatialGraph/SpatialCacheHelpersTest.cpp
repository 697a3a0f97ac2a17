// The closest record to a point with its tie rule, and a selection key's focus chain.
#include "SpatialGraphTestProject.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

#include <gtest/gtest.h>

namespace
{
	// Each case builds its set from plain coordinate lists, and the winning record is recognised
	// by its PlacementIndex, which MakeSet sets to the record's position in the set.
	struct FClosestRecordTest : ::testing::Test
	{
		FBFSpatialGraphTestProject Test;

		// Every inner list becomes one record, with one entry for each point, numbered from 0
		// along the line.
		FBFSpatialCacheResultSet MakeSet(const std::vector<std::vector<FVector2D>>& Lines)
		{
			FBFSpatialCacheResultSet Set;
			for (const std::vector<FVector2D>& Line : Lines)
			{
				FBFSpatialCacheResult& Record = Set.Records.emplace_back();
				int32 Index = 0;
				for (UBFNodeData* Node : Test.MakeNodes(Line))
				{
					Record.Entries.push_back(FBFSpatialCacheEntry{Node, Index++});
				}
				// The record is already in the set here, so Num() counts it and the first record
				// gets 0.
				Record.PlacementIndex = Set.Num() - 1;
			}
			return Set;
		}
	};

	TEST_F(FClosestRecordTest, PicksTheNearestAndBreaksTiesAtASharedEnd)
	{
		struct FCase
		{
			const char* Name;
			std::vector<std::vector<FVector2D>> Lines;
			FVector2D Point;
			int32 Expected;
		};
		// The figures below are squared distances: from (-0.1, -0.5) to (1, 0) is 1.21 + 0.25 =
		// 1.46. Swapping the point's coordinates swaps the two results, so record 1 wins. Where
		// the lines overlap, (2, 3) is 3 away from both at (2, 0), inside each line, and the
		// earlier record is kept.
		const FCase Cases[] = {
			// Both meet the point at (0, 0); (1, 0) lies nearer (1.46) than (0, 1) (2.26).
			{"shared end, first leaves towards the point", {{{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}}, {-0.1, -0.5}, 0},
			{"shared end, second leaves towards the point", {{{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}}, {-0.5, -0.1}, 1},
			{"shared end met as the lines' last node", {{{10, 0}, {0, 0}}, {{0, 10}, {0, 0}}}, {-0.5, -0.1}, 1},
			{"overlapping lines met inside: the first", {{{0, 0}, {10, 0}}, {{-5, 0}, {5, 0}}}, {2, 3}, 0},
			{"one nearest", {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}}, {3, 4}, 1},
			{"the last entry ends the segment", {{{0, 0}, {0, 50}, {10, 0}}}, {5, 0}, 0},
		};
		for (const FCase& Case : Cases)
		{
			const std::optional<FBFSpatialCacheResult> Closest = MakeSet(Case.Lines).FindClosestToPoint(Case.Point);
			// The optional is dereferenced on the next line, so an empty one has to end the test
			// here.
			ASSERT_TRUE(Closest.has_value()) << Case.Name;
			EXPECT_EQ(Closest->PlacementIndex, Case.Expected) << Case.Name;
		}
	}

	TEST_F(FClosestRecordTest, AnEmptySetHasNoClosestRecord)
	{
		EXPECT_FALSE(FBFSpatialCacheResultSet().FindClosestToPoint({0, 0}).has_value());
		// A record without entries has no point to measure to, so holding a record is not enough
		// to get a result.
		FBFSpatialCacheResultSet WithoutNodes;
		WithoutNodes.Records.emplace_back();
		EXPECT_FALSE(WithoutNodes.FindClosestToPoint({0, 0}).has_value());
	}

	TEST(SelectionKeyFocusChainTest, HoldsTheFocusableParentsFromTheRoot)
	{
		FBFSpatialGraphTestProject Test;
		UBFTopLevelDesignOptionData* Option = Test.Make<UBFTopLevelDesignOptionData>();
		UBFBuildingPlacementData* Placement = Test.Make<UBFBuildingPlacementData>();
		UBFBuildingData* Building = Test.Make<UBFBuildingData>();
		UBFLevelData* Level = Test.Make<UBFLevelData>(Building);
		FBFSelectionKey Key;
		// The hierarchy runs from the nearest parent up to the root, while the chain comes out the
		// other way round, from the option down to the level.
		Key.ParentHierarchy = {Level, Building, Placement, Option};
		const FBFFocusChain Chain = Key.GetFocusChain();
		ASSERT_EQ(Chain.Entries.size(), 3u) << "the building is not focusable";
		EXPECT_EQ(Chain.Entries[0].GetId(), Option->GetObjectId());
		EXPECT_EQ(Chain.Entries[1].GetId(), Placement->GetObjectId());
		EXPECT_EQ(Chain.Entries[2].GetId(), Level->GetObjectId());
		EXPECT_EQ(Chain.Entries[2].GetHash(), GetTypeHash(Level->GetObjectId()));

		// With no focusable parent at all, the chain is empty and the building gets no placeholder
		// entry.
		Key.ParentHierarchy = {Building};
		EXPECT_TRUE(Key.GetFocusChain().Entries.empty());
	}
} // namespace
