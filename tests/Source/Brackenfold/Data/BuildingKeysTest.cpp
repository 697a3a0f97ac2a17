/*
 * Checks the selection keys a building offers and how it assigns a wall face to a level. The
 * expected numbers follow from the stack's heights of 300, 300, 400 and 350, which put the levels
 * at 0, 300, 600 and 1000 and the roof at 1350. Sort reduces the gathered keys to one elevation
 * for each key plan plus the roof key, and the tests compare that.
 */
#include "BuildingStackFixture.h"

#include <map>

namespace
{
using BuildingKeys = BuildingStackFixture;

// The elevation of the keys of each key plan, and the roof key.
struct FGathered
{
	std::map<const UObject*, float> ElevationByKeyPlan;
	// Points into the set given to Sort, so that set must outlive this struct and stay unchanged.
	const FBFSelectionKey* Roof = nullptr;
};

FGathered Sort(const TSet<FBFSelectionKey>& Keys, const UBFBuildingData* Building)
{
	FGathered Gathered;
	for (const FBFSelectionKey& Key : Keys)
	{
		EXPECT_EQ(Key.ParentHierarchy.back(), Building);
		if (Key.KeyType == EBFSelectionKeyType::RoofFace)
		{
			Gathered.Roof = &Key;
			continue;
		}
		// The spaces and deck regions the pipelines found in the outlines come as faces of the
		// focused level.
		if (Key.KeyType == EBFSelectionKeyType::SpaceFace || Key.KeyType == EBFSelectionKeyType::DeckFace)
		{
			continue;
		}
		// The outer of the remaining keys' main object is taken as the key plan. A key without an
		// elevation is stored as -1, which matches no expected value. Keys of one key plan
		// overwrite each other, so they are expected to agree.
		Gathered.ElevationByKeyPlan[Key.MainObject->GetOuter()] = Key.Elevation.value_or(-1.0f);
	}
	return Gathered;
}

TEST_F(BuildingKeys, EveryLevelsKeysAtItsElevationTheHigherLevelWinningAndTheRoofOnTop)
{
	TSet<FBFSelectionKey> Keys;
	ASSERT_TRUE(Building->GatherSelectionCandidates(Keys, FBFFocusChain()));
	const FGathered Gathered = Sort(Keys, Building);
	// The first key plan serves the levels at 0 and 300, and its keys carry 300, the higher of the
	// two.
	EXPECT_EQ(Gathered.ElevationByKeyPlan, (std::map<const UObject*, float>{{KeyPlans[0], 300.0f}, {KeyPlans[1], 600.0f}, {KeyPlans[2], 1000.0f}}));
	ASSERT_NE(Gathered.Roof, nullptr);
	EXPECT_EQ(Gathered.Roof->MainObject, Levels[3]);
	EXPECT_EQ(Gathered.Roof->Elevation, 1350.0f);
}

TEST_F(BuildingKeys, AFocusedLevelGivesItsOwnKeysAndTheRoofAtZero)
{
	FBFFocusChain Chain;
	Chain.Entries = {FBFDataObjectKey(Levels[2]->GetObjectId())};
	TSet<FBFSelectionKey> Keys;
	ASSERT_TRUE(Building->GatherSelectionCandidates(Keys, Chain));
	const FGathered Gathered = Sort(Keys, Building);
	EXPECT_EQ(Gathered.ElevationByKeyPlan, (std::map<const UObject*, float>{{KeyPlans[1], 600.0f}}));
	ASSERT_NE(Gathered.Roof, nullptr);
	EXPECT_EQ(Gathered.Roof->Elevation, 0.0f);
}

TEST_F(BuildingKeys, AWallFaceTakesTheLevelWhoseTopFirstReachesItsHeight)
{
	FBFSelectionKey Face;
	Face.KeyType = EBFSelectionKeyType::WallFace;
	// Entry 2 is the level, and it is the entry that refining replaces. It starts as the top
	// level, so the first two cases show a real change.
	Face.ParentHierarchy = {KeyPlans[2]->GetBoundaryPolyline(), KeyPlans[2], Levels[3], Building};
	struct FCase
	{
		float Height;
		UBFLevelData* Level;
	};
	// The level tops are 300, 600, 1000 and 1350, and a top belongs to its own level: 300 stays in
	// the lowest, 300.5 goes to the second and 1350 to the fourth.
	for (const FCase& Case : {FCase{300.0f, Levels[0]}, FCase{300.5f, Levels[1]}, FCase{1350.0f, Levels[3]}})
	{
		FBFSelectionKey Key = Face;
		ASSERT_TRUE(Building->RefineWallFaceKey(Case.Height, Key)) << Case.Height;
		EXPECT_EQ(Key.ParentHierarchy[2], Case.Level) << Case.Height;
	}
	FBFSelectionKey Above = Face;
	// Half a unit above the highest top no level matches, and the key keeps the level it came
	// with.
	EXPECT_FALSE(Building->RefineWallFaceKey(1350.5f, Above));
	EXPECT_EQ(Above.ParentHierarchy[2], Levels[3]);
	FBFSelectionKey Point = Face;
	Point.KeyType = EBFSelectionKeyType::Point;
	// A height of 100 lies within the lowest level, so the refusal comes from the key type alone.
	EXPECT_FALSE(Building->RefineWallFaceKey(100.0f, Point));
}
}
