/*
 * Pins the hashes and key comparisons of the structural analysis to exact values, mostly by
 * computing each one a second time with the formulas in AnalysisOracle. GUID hashes are the
 * building block; the keys chain them with one of two mixers, FastCombine or Lookup2Combine, and
 * which one a key uses is part of what is checked. Instance keys, signatures and node lists depend
 * on order, while GUID pairs and node loops must not depend on direction or starting point.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownMessageKey.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"
#include "Source/Brackenfold/Utils/Analysis/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	const FGuid IdA(0x01234567u, 0x89ABCDEFu, 0x0F1E2D3Cu, 0x4B5A6978u);
	const FGuid IdB(0xDEADBEEFu, 0x00000001u, 0x80000000u, 0x7FFFFFFFu);
	const FGuid IdC(1u, 2u, 3u, 4u);
}

TEST(AnalysisHashes, TheGuidHashIsTheLowHalfOfTheFarmhashFingerprint)
{
	for (const FGuid& Id : {IdA, IdB, IdC, FGuid()})
	{
		EXPECT_EQ(GetTypeHash(Id), AnalysisOracle::GuidHash(Id)) << Id.ToString();
	}
}

TEST(AnalysisHashes, InstanceKeysHashInstanceThenLevelAndKeepTheirOrder)
{
	const FBFProductInstanceKey Key{IdA, IdB};
	EXPECT_EQ(GetTypeHash(Key), AnalysisOracle::FastCombine(AnalysisOracle::GuidHash(IdA), AnalysisOracle::GuidHash(IdB)));
	const FBFProductInstanceKey Swapped{IdB, IdA};
	EXPECT_FALSE(Key == Swapped);
	EXPECT_NE(GetTypeHash(Key), GetTypeHash(Swapped));
}

TEST(AnalysisHashes, TheSignatureChainsOwnerProductRoleLevelAndPrecursorIndex)
{
	FBFProductInstance Instance;
	Instance.OwnerId = IdA;
	Instance.ProductId = IdB;
	Instance.LevelId = IdC;
	Instance.Role = EBFStructuralRole::SecondaryBeam;
	Instance.PrecursorIndex = -2;
	using namespace AnalysisOracle;
	// Read from the inside out: owner with product, then role, level and index. The role enters as
	// its number, 3 for SecondaryBeam, and the index -2 as its unsigned 32-bit pattern, 2^32 - 2 =
	// 0xFFFFFFFE.
	const uint32 Expected =
		Lookup2Combine(Lookup2Combine(Lookup2Combine(Lookup2Combine(GuidHash(IdA), GuidHash(IdB)), 3u), GuidHash(IdC)), 0xFFFFFFFEu);
	EXPECT_EQ(Instance.GetSignatureHash(), Expected);

	// InstanceId stays out of the signature, so an instance that is made again under a new id can
	// still be matched to the earlier one.
	FBFProductInstance Recalculated = Instance;
	Recalculated.InstanceId = FGuid::NewGuid();
	EXPECT_EQ(Recalculated.GetSignatureHash(), Expected);
}

TEST(AnalysisHashes, UnorderedPairsAreOneKeyInEitherOrder)
{
	// The larger value is multiplied by 23 and the smaller added: 5 * 23 + 3 = 118, whichever
	// comes first.
	EXPECT_EQ(GetTypeHashUnorderedPair(3u, 5u), 118u);
	EXPECT_EQ(GetTypeHashUnorderedPair(5u, 3u), 118u);

	const FBFGuidPairKey AB{IdA, IdB};
	const FBFGuidPairKey BA{IdB, IdA};
	const FBFGuidPairKey AC{IdA, IdC};
	EXPECT_TRUE(AB.Equals(BA));
	EXPECT_FALSE(AB.Equals(AC));
	const uint32 HashA = AnalysisOracle::GuidHash(IdA);
	const uint32 HashB = AnalysisOracle::GuidHash(IdB);
	const uint32 Expected = std::max(HashA, HashB) * 23u + std::min(HashA, HashB);
	EXPECT_EQ(BFHash::GetUnorderedGuidPairHash(AB), Expected);
	EXPECT_EQ(BFHash::GetUnorderedGuidPairHash(BA), Expected);
}

TEST(AnalysisHashes, ANodeLoopHashesAlikeFromEveryStartAndInBothDirections)
{
	const std::vector<FGuid> Loop = {IdA, IdB, IdC, FGuid(5u, 6u, 7u, 8u), FGuid(9u, 10u, 11u, 12u)};
	// This value comes from the function under test, so the loop below proves only that start and
	// direction do not matter; the three-node case further down checks the value itself against
	// the oracle.
	const uint32 Expected = BF::BuildingAnalysis::HashNodeLoop(Loop);
	for (std::size_t Start = 0; Start < Loop.size(); ++Start)
	{
		std::vector<FGuid> Rotated(Loop.begin() + static_cast<std::ptrdiff_t>(Start), Loop.end());
		Rotated.insert(Rotated.end(), Loop.begin(), Loop.begin() + static_cast<std::ptrdiff_t>(Start));
		EXPECT_EQ(BF::BuildingAnalysis::HashNodeLoop(Rotated), Expected) << "from node " << Start;
		std::reverse(Rotated.begin(), Rotated.end());
		EXPECT_EQ(BF::BuildingAnalysis::HashNodeLoop(Rotated), Expected) << "backwards from node " << Start;
	}
	// Swapping IdB and IdC gives IdA a different neighbour, so no rotation or reversal turns this
	// loop into the first one.
	const std::vector<FGuid> Other = {IdA, IdC, IdB, FGuid(5u, 6u, 7u, 8u), FGuid(9u, 10u, 11u, 12u)};
	EXPECT_NE(BF::BuildingAnalysis::HashNodeLoop(Other), Expected) << "another order of the same nodes";

	// Three nodes: from the smallest hash towards the smaller of its neighbours.
	using namespace AnalysisOracle;
	// In a loop of three each node neighbours both others, so the walk from the smallest hash
	// visits the hashes in sorted order. A single node gives its own hash, with no mixing.
	std::vector<uint32> Hashes = {GuidHash(IdA), GuidHash(IdB), GuidHash(IdC)};
	std::sort(Hashes.begin(), Hashes.end());
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLoop({IdA, IdB, IdC}), Lookup2Combine(Lookup2Combine(Hashes[0], Hashes[1]), Hashes[2]));
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLoop({IdB}), GuidHash(IdB));
}

TEST(AnalysisHashes, ListsOfNodeListsAndColourBytesAndTakedownKeys)
{
	using namespace AnalysisOracle;
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLists({}), 0u);
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLists({{}}), 0x2027E3EAu);
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLists({{}}), Lookup2Combine(1u, 0u));
	// The number of lists comes first, then each list's length ahead of its nodes: 2, 1, IdA, 2,
	// IdB, IdC. The lengths feed in where one list ends, so {{A}, {B, C}} and {{A, B}, {C}} mix
	// different sequences.
	const uint32 TwoLists = Lookup2Combine(
		Lookup2Combine(Lookup2Combine(Lookup2Combine(Lookup2Combine(2u, 1u), GuidHash(IdA)), 2u), GuidHash(IdB)), GuidHash(IdC));
	EXPECT_EQ(BF::BuildingAnalysis::HashNodeLists({{IdA}, {IdB, IdC}}), TwoLists);
	EXPECT_EQ(BFHash::CombineHashes(0x12345678u, 0x9ABCDEF0u), Lookup2Combine(0x12345678u, 0x9ABCDEF0u));

	EXPECT_EQ(
		BF::BuildingAnalysis::HashColorBytes({0x10, 0x20, 0x30, 0xFF}), FastCombine(FastCombine(0x10, 0x20), FastCombine(0x30, 0xFF)));
	EXPECT_EQ(GetTypeHash(FBFTakedownMessageKey{EBFGravityTakeDownMessageLevel::Error, EBFGravityTakeDownMessageCode::ErrorListError}),
		0x9E377A81u);
}
