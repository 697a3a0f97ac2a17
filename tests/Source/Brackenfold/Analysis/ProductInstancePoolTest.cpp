/*
 * Exercises a pool that keeps product instances in chunks of fixed capacity and lists their ids in
 * the order they were added. The tests fill a pool and then look at chunk capacities, id order and
 * the addresses returned by Add and Get, which point straight into the chunks. Reset, Clear and
 * Compact differ in what they leave: one empty chunk, no chunk at all, or a single chunk with the
 * instances and external references kept. The later tests turn to the instance record, with its
 * defaults, its remembered flat positions and the fields that count for equivalence.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"
#include "tests/Support/ProductInstancePoolFigures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using BFPoolFigures::Capacities;
using BFPoolFigures::FillPool;
using BFPoolFigures::MakeInstance;

TEST(ProductInstancePool, ResetMakesOneChunkOfTwiceTheRoundedSlack)
{
	struct FCase
	{
		int32 Slack;
		int32 Capacity;
	};
	// The slack is rounded up to a power of two, at least 1024, and then doubled: 3000 becomes
	// 4096 and then 8192, where a multiple of 1024 would have given 6144. A slack of 0 still gets
	// 2048.
	for (const FCase& Case : {FCase{0, 2048}, FCase{1000, 2048}, FCase{1025, 4096}, FCase{3000, 8192}})
	{
		FBFProductInstancePool Pool;
		// The pool is given an instance and a reference first, so that the checks for emptiness
		// show Reset dropping them.
		Pool.Add(MakeInstance());
		Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), FGuid::NewGuid());
		Pool.Reset(Case.Slack);
		EXPECT_EQ(Capacities(Pool), std::vector<int32>{Case.Capacity}) << Case.Slack;
		EXPECT_TRUE(Pool.GetOrderedStructIds().empty());
		EXPECT_EQ(Pool.GetExternalProductInstanceReferences().Num(), 0);
	}
}

TEST(ProductInstancePool, ACleanedPoolHoldsNoRoomUntilAnInstanceOrAReservationComes)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FBFProductInstancePool&)> Then;
		std::vector<int32> Capacities;
	};
	// Clear leaves no chunk behind, and the first instance brings one of 2048. Reserving 3000
	// needs more than that first chunk, so a second of 2048 covers the other 952.
	const std::vector<FCase> Cases = {
		{"nothing", [](FBFProductInstancePool&) {}, {}},
		{"an instance", [](FBFProductInstancePool& Pool) { Pool.Add(MakeInstance()); }, {2048}},
		{"a reservation beyond the first chunk", [](FBFProductInstancePool& Pool) { Pool.Reserve(3000); }, {2048, 2048}},
	};
	for (const FCase& Case : Cases)
	{
		FBFProductInstancePool Pool;
		FillPool(Pool, 3);
		Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), FGuid::NewGuid());
		Pool.Clear();
		EXPECT_TRUE(Pool.GetOrderedStructIds().empty()) << Case.Name;
		EXPECT_EQ(Pool.GetExternalProductInstanceReferences().Num(), 0) << Case.Name;
		Case.Then(Pool);
		EXPECT_EQ(Capacities(Pool), Case.Capacities) << Case.Name;
	}
}

TEST(ProductInstancePool, GrowingByAChunkKeepsTheAddressesOfTheFirst)
{
	FBFProductInstancePool Pool;
	Pool.Reset(0);
	std::vector<const FBFProductInstance*> Addresses;
	// 2048 instances fill the first chunk exactly, so the next one has to open another.
	for (int32 Index = 0; Index < 2048; ++Index)
	{
		Addresses.push_back(Pool.Add(MakeInstance(static_cast<float>(Index))));
	}
	// The ids are taken before the extra instance goes in, so each index matches the same index in
	// the addresses.
	const std::vector<FGuid> FirstIds = Pool.GetOrderedStructIds();
	Pool.Add(MakeInstance());

	// The new chunk has twice the capacity of the one before it and holds just the overflowing
	// instance.
	EXPECT_EQ(Capacities(Pool), (std::vector<int32>{2048, 4096}));
	EXPECT_EQ(Pool.GetChunks()[1].Num(), 1);
	for (std::size_t Index = 0; Index < FirstIds.size(); ++Index)
	{
		// Had growing moved the stored instances, pointers returned by earlier calls to Add would
		// no longer be valid.
		ASSERT_EQ(Pool.Get(FirstIds[Index]), Addresses[Index]) << Index;
	}
}

TEST(ProductInstancePool, ReAddingAnIdReplacesItsInstanceWhereverItLives)
{
	FBFProductInstancePool Pool;
	// 2100 instances spill over a first chunk of 2048, which leaves the last 52 in the second.
	const std::vector<FGuid> Ids = FillPool(Pool, 2100);
	ASSERT_EQ(Pool.GetChunks().size(), 2u);
	// One id of the last chunk, one of the first: the first used to be stored a second time in
	// the last chunk and listed twice, and the stale first copy kept being found.
	for (const FGuid& Id : {Ids[2099], Ids[5]})
	{
		const FBFProductInstance* Before = Pool.Get(Id);
		FBFProductInstance Updated = *Before;
		Updated.Area = 1234.5f;
		// The same address comes back because the instance is overwritten in place, so pointers
		// already held see the new area.
		EXPECT_EQ(Pool.Add(Updated), Before);
		EXPECT_EQ(Pool.Get(Id), Before);
		EXPECT_EQ(Pool.Get(Id)->Area, 1234.5f);
	}
	EXPECT_EQ(Pool.GetOrderedStructIds(), Ids);
	EXPECT_EQ(Pool.GetChunks()[0].Num() + Pool.GetChunks()[1].Num(), 2100);

	// The new area must also survive the move into one chunk, where a stale second copy could have
	// won.
	Pool.Compact();
	EXPECT_EQ(Pool.Get(Ids[5])->Area, 1234.5f);
}

TEST(ProductInstancePool, CompactGathersEveryInstanceInOrderIntoOneChunk)
{
	struct FCase
	{
		int32 Count;
		int32 Capacity;
	};
	// The single chunk gets the count rounded up to a power of two, with 1024 as the least. Unlike
	// in Reset the result is not doubled: 3000 gives 4096 and 10 gives 1024.
	for (const FCase& Case : {FCase{3000, 4096}, FCase{10, 1024}})
	{
		FBFProductInstancePool Pool;
		const std::vector<FGuid> Ids = FillPool(Pool, Case.Count);
		Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), FGuid::NewGuid());
		Pool.Compact();
		EXPECT_EQ(Capacities(Pool), std::vector<int32>{Case.Capacity});
		EXPECT_EQ(Pool.GetOrderedStructIds(), Ids);
		EXPECT_EQ(Pool.GetExternalProductInstanceReferences().Num(), 1);
		std::vector<FGuid> StoredOrder;
		// Walking the chunk's own map shows that the instances are stored in id order too, not
		// merely listed that way.
		for (const auto& Entry : Pool.GetChunks()[0].GetMap())
		{
			StoredOrder.push_back(Entry.Key);
		}
		EXPECT_EQ(StoredOrder, Ids);
		EXPECT_EQ(Pool.GetByOrderedIndex(Case.Count - 1)->Area, static_cast<float>(Case.Count - 1));
	}
	// Compacting a pool that holds nothing does not create a chunk.
	FBFProductInstancePool Empty;
	Empty.Compact();
	EXPECT_FALSE(Empty.HasChunks());
}

TEST(ProductInstancePool, AnOrderedIndexOutsideTheIdsIsReportedAndFindsNothing)
{
	// The recorder is set up before the lookups so that it can count their reports.
	FRecordedReports Reports;
	FBFProductInstancePool Pool;
	FillPool(Pool, 3);
	EXPECT_NE(Pool.GetByOrderedIndex(2), nullptr);
	EXPECT_EQ(Reports.Num(), 0);
	// With three ids the valid indexes are 0 to 2. One past the end and a negative index each give
	// null and one report, hence two in all.
	EXPECT_EQ(Pool.GetByOrderedIndex(3), nullptr);
	EXPECT_EQ(Pool.GetByOrderedIndex(-1), nullptr);
	EXPECT_EQ(Reports.Num(), 2);
}

TEST(ProductInstancePool, GetInstancesFollowsReferencesIntoOtherLevels)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	// Rooting keeps the project from being garbage collected while the test uses it, and is undone
	// at the end.
	Project->AddToRoot();
	UBFLevelData* Level = NewObject<UBFLevelData>(Project);
	Level->RegisterAsNewObject();
	Level->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(Level);
	const FGuid Elsewhere = Level->CalculatedStructuralPlan->Instances.Add(MakeInstance(7.0f))->InstanceId;

	FBFProductInstancePool Pool;
	FillPool(Pool, 2);
	// The first reference can be followed. The second names the right level but an unknown
	// instance, and the third an unknown level; both are skipped without leaving a null entry.
	Pool.AddExternalProductInstanceReference(Elsewhere, Level->GetObjectId());
	Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), Level->GetObjectId());
	Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), FGuid::NewGuid());

	std::vector<FBFProductInstance*> Instances;
	Pool.GetInstances(Instances, Project);
	// The pool's own two instances come first and the one found in the other level last. It is
	// that level's stored instance, not a copy.
	ASSERT_EQ(Instances.size(), 3u);
	EXPECT_EQ(Instances[2], Level->CalculatedStructuralPlan->Instances.Get(Elsewhere));
	Project->RemoveFromRoot();
}

// A run that removes one instance and adds another lists the rest where they were and the new one
// last, in the pool and in a copy of it, as the level's instances are listed for the next run.
TEST(ProductInstancePool, GetInstancesListsTheInstancesInTheOrderOfTheirIds)
{
	FBFProductInstancePool Pool;
	const FGuid First = Pool.Add(MakeInstance(1.0f))->InstanceId;
	const FGuid Second = Pool.Add(MakeInstance(2.0f))->InstanceId;
	const FGuid Third = Pool.Add(MakeInstance(3.0f))->InstanceId;
	// Removing the first instance leaves a gap in storage. A listing that followed storage instead
	// of the ids could show the next instance added there first.
	Pool.Remove(First);
	const FGuid Topping = Pool.Add(MakeInstance(4.0f))->InstanceId;
	const std::vector<FGuid> Expected = {Second, Third, Topping};
	ASSERT_EQ(Pool.GetOrderedStructIds(), Expected);
	FBFProductInstancePool Copy = Pool;
	for (FBFProductInstancePool* Listed : {&Pool, &Copy})
	{
		std::vector<FBFProductInstance*> Instances;
		// No project is needed here, since the pool has no references into other levels.
		Listed->GetInstances(Instances, nullptr);
		std::vector<FGuid> Ids;
		for (const FBFProductInstance* Instance : Instances)
		{
			Ids.push_back(Instance->InstanceId);
		}
		EXPECT_EQ(Ids, Expected) << (Listed == &Pool ? "pool" : "copy");
	}
}

TEST(ProductInstance, DefaultsAndTheTwoDimensionalPositionsOfTheFirstHeight)
{
	FBFProductInstance Instance;
	EXPECT_TRUE(Instance.bIsValid);
	EXPECT_EQ(Instance.PrecursorIndex, -1);
	EXPECT_EQ(Instance.SignatureSuffix, -1);
	EXPECT_EQ(Instance.NotchDepth, -1.0f);
	EXPECT_EQ(Instance.NotchHeight, -1.0f);
	EXPECT_EQ(Instance.NotchWidth, -1.0f);
	EXPECT_EQ(Instance.Dimensionality.Value, 1u);
	// Asking before there are positions gives an empty list and does not settle the answer: the
	// positions set next are still worked out.
	EXPECT_TRUE(Instance.Get2DLogicalPositions().empty());

	// Points are kept when their height is close to the first point's. A difference of 0.4 is
	// within the limit, while 0.6 and 300 are not, so two of the four remain.
	Instance.SetLogicalPositions({FVector(1, 2, 0), FVector(3, 4, 0.4), FVector(5, 6, 300), FVector(7, 8, 0.6)});
	const std::vector<FVector2D> Expected{FVector2D(1, 2), FVector2D(3, 4)};
	EXPECT_EQ(Instance.Get2DLogicalPositions(), Expected);
	// Worked out once and carried by copies.
	Instance.SetLogicalPositions({FVector(9, 9, 9)});
	EXPECT_EQ(FBFProductInstance(Instance).Get2DLogicalPositions(), Expected);
}

TEST(ProductInstancePool, EquivalenceComparesTheFieldsThatMatter)
{
	FBFProductInstancePool First;
	FBFProductInstancePool Second;
	FBFProductInstance Instance = MakeInstance(3.0f);
	Instance.Mates = {FGuid(1, 0, 0, 0), FGuid(2, 0, 0, 0)};
	First.Add(Instance);

	struct FCase
	{
		const char* Name;
		void (*Change)(FBFProductInstance&);
		bool bEquivalent;
	};
	// Mates count as a set, so their order is free but their ids are not. Areas are compared
	// without a tolerance: 3.0001 against 3 is already a difference.
	const FCase Cases[] = {
		{"instance id", [](FBFProductInstance& I) { I.InstanceId = FGuid::NewGuid(); }, true},
		{"overrides", [](FBFProductInstance& I) { I.OverrideProperties.NotchDepth = 4.0f; }, true},
		{"additional levels", [](FBFProductInstance& I) { I.AdditionalLevelIds.push_back(FGuid::NewGuid()); }, true},
		{"mates reordered", [](FBFProductInstance& I) { std::swap(I.Mates[0], I.Mates[1]); }, true},
		{"mates changed", [](FBFProductInstance& I) { I.Mates[1] = FGuid(3, 0, 0, 0); }, false},
		{"area", [](FBFProductInstance& I) { I.Area = 3.0001f; }, false},
		{"role", [](FBFProductInstance& I) { I.Role = EBFStructuralRole::Column; }, false},
		{"hole point", [](FBFProductInstance& I) { I.Holes.push_back(FBFPlanarHole{{FVector(0, 0, 1)}}); }, false},
		{"up vector", [](FBFProductInstance& I) { I.UpVector.Z = 1.0; }, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFProductInstance Other = Instance;
		Case.Change(Other);
		// The second pool is emptied for each case, so that it holds that case's instance alone.
		Second.Reset(0);
		Second.Add(Other);
		EXPECT_EQ(First.AreInstancesEquivalent(Instance.InstanceId, Second, Other.InstanceId), Case.bEquivalent) << Case.Name;
	}
	// Ids that neither pool holds count as equivalent, so a true result does not prove that the
	// instances exist.
	EXPECT_TRUE(First.AreInstancesEquivalent(FGuid::NewGuid(), Second, FGuid::NewGuid()));
}
