#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Utils/Analysis/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"

#include <gtest/gtest.h>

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
	const uint32 Expected =
		Lookup2Combine(Lookup2Combine(Lookup2Combine(Lookup2Combine(GuidHash(IdA), GuidHash(IdB)), 3u), GuidHash(IdC)), 0xFFFFFFFEu);
	EXPECT_EQ(Instance.GetSignatureHash(), Expected);

	FBFProductInstance Recalculated = Instance;
	Recalculated.InstanceId = FGuid::NewGuid();
	EXPECT_EQ(Recalculated.GetSignatureHash(), Expected);
}

TEST(AnalysisHashes, UnorderedPairsAreOneKeyInEitherOrder)
{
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
