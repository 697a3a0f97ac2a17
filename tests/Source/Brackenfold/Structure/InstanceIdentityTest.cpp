// Product instance identity: ids derived from what an instance is and how many of its description
// the level already has, the variant and the stored override, and the shared look-ups.
#include "ProductsDataFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallSegmentNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"

#include <gtest/gtest.h>

using namespace StructureTest;
using namespace BF::BuildingAnalysis;

namespace
{
	// Finalises the instance for the level, in that level's block.
	FBFProductInstance Finalized(
		FBFStructuralProductsPipelineData& Data, FBFProductInstance Instance, int32 Level, const FGuid& DefaultVariant = Id(2001))
	{
		// Instance came in by value, so the caller's description stays as it was and can be passed
		// again. The counts behind the suffix live in the level's block inside Data, so passing
		// the same Data again continues the count.
		FinalizeProductInstance(
			Instance, Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)], Data, Level, DefaultVariant);
		return Instance;
	}
}

TEST(InstanceIdentity, IdsOfFixedGuidsEqualThoseOfAnIndependentDerivation)
{
	// The ids printed by instance_id_oracle.js (beside this file) for the same GUIDs and cases.
	const FGuid Owner(0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u);
	// The words include one with leading zeros and some with the top bit set, so a derivation that
	// drops zeros or treats a word as signed can show up as a different id.
	const FGuid Product(0x0BADF00Du, 0xDEADBEEFu, 0x00000001u, 0x80000000u);
	const FGuid Level(0xFEDCBA98u, 0x76543210u, 0x0F0F0F0Fu, 0xF0F0F0F0u);
	struct FCase
	{
		const char* Name;
		EBFStructuralRole Role;
		int32 PrecursorIndex;
		// Both the number of times the case is finalised and the suffix expected at the end.
		int32 Suffix;
		FGuid Expected;
	};
	const FCase Cases[] = {
		{"column, first", Column, 0, 1, FGuid(0x8358273Fu, 0xD1E92EEAu, 0x0C8BC0C9u, 0xA4C83AB8u)},
		{"column, second of its description", Column, 0, 2, FGuid(0x1014E31Cu, 0xBAC380A4u, 0xFB394F36u, 0x968DBDC8u)},
		{"structural wall layer 65539", StructuralWall, 65539, 1, FGuid(0xD3F56CB3u, 0x2ACC8E39u, 0x04611DCAu, 0x8E6601F5u)},
		{"no precursor index", PrimaryBeam, -1, 1, FGuid(0xFA6A3F68u, 0x59B2C1ECu, 0x739E8F1Bu, 0x0D97A0CAu)},
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets its own data, because counts left by an earlier case would raise the
		// suffix and so change the id.
		auto Data = MakeProductsData(1);
		// Set before finalising: the instance takes its LevelId from here, and the expected ids
		// hold for this level only.
		Data->GetWorkingData()->LevelIds[0] = Level;
		FBFProductInstance Instance;
		Instance.OwnerId = Owner;
		Instance.ProductId = Product;
		Instance.Role = Case.Role;
		Instance.PrecursorIndex = Case.PrecursorIndex;
		// Every pass feeds the last result back in. With Suffix 2 the second pass must still see
		// the same description, so the id, level and suffix written by the first pass must not
		// count as part of it.
		for (int32 Suffix = 1; Suffix <= Case.Suffix; ++Suffix)
		{
			Instance = Finalized(*Data, Instance, 0);
		}
		EXPECT_EQ(Instance.SignatureSuffix, Case.Suffix) << Case.Name;
		EXPECT_EQ(Instance.InstanceId, Case.Expected) << Case.Name;
		EXPECT_EQ(Instance.LevelId, Level) << Case.Name;
	}
}

TEST(InstanceIdentity, SuffixesCountEqualDescriptionsPerLevelAndRepeatFromRunToRun)
{
	// Builds its data afresh on every call, so equal results from two calls can't come from counts
	// that were carried over.
	const auto RunOnce = [] {
		auto Data = MakeProductsData(2);
		const FBFProductInstance Column = Described(1, 2, EBFStructuralRole::Column, 0);
		// A braced list is evaluated from left to right, which fixes the suffixes: 1 and 2 for the
		// equal pair on level 0, then 1 and 1. Function arguments would not guarantee that order.
		return std::vector<FBFProductInstance>{Finalized(*Data, Column, 0), Finalized(*Data, Column, 0), Finalized(*Data, Column, 1),
			Finalized(*Data, Described(1, 2, EBFStructuralRole::Column, 1), 0)};
	};
	const std::vector<FBFProductInstance> First = RunOnce();
	EXPECT_EQ(First[0].SignatureSuffix, 1);
	EXPECT_EQ(First[1].SignatureSuffix, 2);
	EXPECT_NE(First[0].InstanceId, First[1].InstanceId);
	EXPECT_EQ(First[2].SignatureSuffix, 1) << "another level counts on its own";
	// Both have suffix 1 and the same description, so only the level can make these ids differ.
	EXPECT_NE(First[2].InstanceId, First[0].InstanceId);
	EXPECT_EQ(First[3].SignatureSuffix, 1) << "another precursor index is another description";

	const std::vector<FBFProductInstance> Second = RunOnce();
	for (std::size_t Index = 0; Index < First.size(); ++Index)
	{
		EXPECT_EQ(Second[Index].InstanceId, First[Index].InstanceId) << Index;
		EXPECT_EQ(Second[Index].SignatureSuffix, First[Index].SignatureSuffix) << Index;
		EXPECT_EQ(Second[Index].VariantId, First[Index].VariantId) << Index;
	}
}

TEST(InstanceIdentity, AStoredOverrideComesBackWithItsNotchDepthAndItsVariantWhileTheLibraryHasIt)
{
	auto Data = MakeProductsData(1);
	const FBFProductInstance Beam = Described(1, 2, EBFStructuralRole::PrimaryBeam, 3);
	// Overrides are stored by instance id, so the id must be known before the run under test. It
	// is derived in separate data, which leaves the counts in Data alone.
	const FGuid Id0 = Finalized(*MakeProductsData(1), Beam, 0).InstanceId;
	FBFProductVariant Variant;
	// Only 7001 is added here; the last case names 7002 to stand for a variant that is gone.
	Data->GetWorkingData()->ProductPool.Variants.Add(Id(7001), Variant);

	struct FCase
	{
		const char* Name;
		std::optional<FBFProductInstanceOverrideProperties> Stored;
		FGuid ExpectedVariant;
		// Kept apart from ExpectedVariant because the two can differ: with 7002 stored, the
		// instance falls back to the default 2001 while its override still names 7002.
		FGuid ExpectedOverrideVariant;
		float ExpectedNotchDepth;
	};
	const FCase Cases[] = {
		{"none stored", std::nullopt, Id(2001), FGuid(), -1.0f},
		{"zero variant", FBFProductInstanceOverrideProperties{FGuid(), 12.0f}, Id(2001), FGuid(), 12.0f},
		{"variant in the library", FBFProductInstanceOverrideProperties{Id(7001), 3.0f}, Id(7001), Id(7001), 3.0f},
		{"variant the library lost", FBFProductInstanceOverrideProperties{Id(7002), 3.0f}, Id(2001), Id(7002), 3.0f},
	};
	for (const FCase& Case : Cases)
	{
		Data->PreviousOverrides.Reset();
		if (Case.Stored.has_value())
		{
			Data->PreviousOverrides.Add(Id0, *Case.Stored);
		}
		// Without this the second case would be counted as the second of its description, get
		// suffix 2 and another id, and miss the override stored under Id0.
		Data->GetWorkingData()->FrameLevelData[0].SignatureCounts.Reset();
		FBFProductInstance Instance = Beam;
		// A leftover value that finalising has to replace. In the first case nothing is stored and
		// the expected result is a zero id, so merely leaving the field alone would fail.
		Instance.OverrideProperties.VariantId = Id(5555);
		Instance = Finalized(*Data, Instance, 0);
		// Stops the test here, since the checks below mean nothing if the override was looked up
		// under another id.
		ASSERT_EQ(Instance.InstanceId, Id0) << Case.Name;
		EXPECT_EQ(Instance.VariantId, Case.ExpectedVariant) << Case.Name;
		EXPECT_EQ(Instance.OverrideProperties.VariantId, Case.ExpectedOverrideVariant) << Case.Name;
		EXPECT_EQ(Instance.OverrideProperties.NotchDepth, Case.ExpectedNotchDepth) << Case.Name;
	}
}

TEST(InstanceIdentity, ConnectingTwiceRecordsEachIdTwice)
{
	FBFProductInstance A = Described(1, 2, EBFStructuralRole::Column, 0);
	FBFProductInstance B = Described(1, 2, EBFStructuralRole::PrimaryBeam, 0);
	A.InstanceId = Id(1);
	B.InstanceId = Id(2);
	A.ConnectWith(B);
	A.ConnectWith(B);
	// One call writes to both instances, and a repeated call is not filtered out, so code reading
	// these lists must expect duplicates.
	EXPECT_EQ(A.ConnectedInstanceIds, (std::vector<FGuid>{Id(2), Id(2)}));
	EXPECT_EQ(B.ConnectedInstanceIds, (std::vector<FGuid>{Id(1), Id(1)}));
}

TEST(InstanceIdentity, AWallLineIsRepresentedByTheFirstOfOneTheSecondOfUpToEightAndTheMiddleOfMore)
{
	struct FCase
	{
		int32 NumWalls;
		std::size_t ExpectedPosition;
	};
	// The cases sit on both sides of the limit: 8 walls still give position 1, though half of 8
	// would be 4, while 9 walls give 9 / 2 = 4.
	for (const FCase Case : {FCase{1, 0}, FCase{3, 1}, FCase{8, 1}, FCase{9, 4}})
	{
		std::vector<FBFProductInstance> Members;
		// A beam first and a column between the walls: members of other roles do not count.
		Members.push_back(Described(1, 2, EBFStructuralRole::PrimaryBeam, 0));
		for (int32 Index = 0; Index < Case.NumWalls; ++Index)
		{
			// Both wall roles alternate, so a filter that accepted only one of them would pick the
			// wrong member.
			Members.push_back(Described(1, 2, Index % 2 == 0 ? EBFStructuralRole::Wall : EBFStructuralRole::StructuralWall, Index));
			if (Index == 0)
			{
				Members.push_back(Described(1, 2, EBFStructuralRole::Column, 0));
			}
		}
		FBFWallSegmentNode Node;
		std::vector<FBFProductInstance*> Walls;
		// Pointers are taken only after Members is complete, because a push_back that reallocates
		// would leave earlier ones dangling.
		for (FBFProductInstance& Member : Members)
		{
			Node.Instances.push_back(&Member);
			if (Member.Role == EBFStructuralRole::Wall || Member.Role == EBFStructuralRole::StructuralWall)
			{
				Walls.push_back(&Member);
			}
		}
		EXPECT_EQ(FilterElementsByRoleSet(Node), Walls[Case.ExpectedPosition]) << Case.NumWalls << " walls";
	}
}

TEST(InstanceIdentity, TheInstanceTableRecordsEachLevelUnderItsRepresentative)
{
	FInstanceIdsByOwnerAndIndex Map;
	// The representative is found under its own id at index 0. The last argument, 3, makes no
	// entry at index 3, as the check below shows.
	AddRepresentativeInstanceId(Map, Id(10), 0, 3);
	AddInstanceIdByOwnerAndIndex(Map, Id(10), Id(11), 1);
	AddInstanceIdByOwnerAndIndex(Map, Id(10), Id(12), 2);
	EXPECT_TRUE(HasInstanceIdByOwnerAndIndex(Map, Id(10), 2));
	EXPECT_FALSE(HasInstanceIdByOwnerAndIndex(Map, Id(10), 3));
	FGuid Found;
	EXPECT_EQ(FindInstanceIdByOwnerAndIndex(Map, Found, Id(10), 0), Id(10));
	// The id comes back both as the return value and through Found.
	EXPECT_EQ(FindInstanceIdByOwnerAndIndex(Map, Found, Id(10), 1), Id(11));
	EXPECT_EQ(Found, Id(11));
}
