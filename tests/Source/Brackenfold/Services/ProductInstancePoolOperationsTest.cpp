/*
 * Checks how the product instance pool stores, orders, removes, copies and filters instances.
 * FillPool puts a given number of instances into a pool and returns their ids, and Capacities
 * lists the chunk sizes, so the tests compare plain lists. Two views must agree: the chunks that
 * hold the instances and the ordered ids that give their sequence. Several tests compare pointers
 * from before and after an operation, because a moved instance would leave such a pointer stale.
 */
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"

#include "tests/Support/ProductInstancePoolFigures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using BFPoolFigures::Capacities;
using BFPoolFigures::FillPool;

TBitArray Bits(std::initializer_list<bool> Values)
{
	TBitArray Result;
	for (const bool bValue : Values)
	{
		Result.Add(bValue);
	}
	return Result;
}
}

TEST(ProductInstancePoolOperations, ReserveAddsAChunkOnlyWhenTheLastHasTooLittleRoom)
{
	FBFProductInstancePool Empty;
	Empty.Reserve(10);
	EXPECT_EQ(Capacities(Empty), std::vector<int32>{2048});

	struct FCase
	{
		int32 Count;
		std::vector<int32> Capacities;
	};
	// The last chunk holds 2000 of 2048: 48 places are free.
	const FCase Cases[] = {{47, {2048}}, {48, {2048, 2048}}, {49, {2048, 2048}}, {5000, {2048, 8192}}, {0, {2048}}};
	// A chunk is added unless the free room is strictly larger than the count: 47 fits into the 48
	// places, while 48 already adds a chunk. A count of 5000 adds a single chunk of 8192.
	for (const FCase& Case : Cases)
	{
		FBFProductInstancePool Pool;
		FillPool(Pool, 2000);
		const FBFProductInstance* First = Pool.GetByOrderedIndex(0);
		Pool.Reserve(Case.Count);
		EXPECT_EQ(Capacities(Pool), Case.Capacities) << Case.Count;
		// Growth puts a chunk beside the old one instead of reallocating, so the first instance
		// keeps its address.
		EXPECT_EQ(Pool.GetByOrderedIndex(0), First);
	}
}

TEST(ProductInstancePoolOperations, RemoveTakesTheIdOutOfEveryOrderedPlace)
{
	FBFProductInstancePool Pool;
	const std::vector<FGuid> Ids = FillPool(Pool, 3);
	const FBFProductInstance* Last = Pool.Get(Ids[2]);
	Pool.AddExternalProductInstanceReference(Ids[1], FGuid::NewGuid());
	Pool.Remove(Ids[1]);
	EXPECT_EQ(Pool.GetOrderedStructIds(), (std::vector<FGuid>{Ids[0], Ids[2]}));
	EXPECT_FALSE(Pool.Contains(Ids[1]));
	EXPECT_EQ(Pool.Get(Ids[2]), Last);
	// The external reference filed under the removed id outlives its instance.
	EXPECT_EQ(Pool.GetExternalProductInstanceReferences().Num(), 1);

	// An id that no chunk holds still leaves the order.
	FBFProductInstancePool Other;
	FillPool(Other, 1);
	const FGuid Stranger = FGuid::NewGuid();
	Other.Remove(Stranger);
	EXPECT_EQ(Other.GetOrderedStructIds().size(), 1u);
	Pool.Remove(Stranger);
	EXPECT_EQ(Pool.GetOrderedStructIds().size(), 2u);
}

TEST(ProductInstancePoolOperations, CopyingAnInstanceKeepsTheAddressOfOneAlreadyThere)
{
	FBFProductInstancePool Source;
	const std::vector<FGuid> SourceIds = FillPool(Source, 2);
	Source.Get(SourceIds[0])->Area = 42.0f;
	Source.Get(SourceIds[0])->Mates = {FGuid(1, 1, 1, 1)};

	FBFProductInstancePool Target;
	const std::vector<FGuid> TargetIds = FillPool(Target, 1);
	FBFProductInstance Shared = *Source.Get(SourceIds[0]);
	Shared.Area = 1.0f;
	const FBFProductInstance* Address = Target.Add(Shared);

	// Target already holds this id, so the instance is overwritten in place: Area goes from 1 to
	// 42, the order stays, and -1 says that no new place was given.
	EXPECT_EQ(Target.CopyInstanceFrom(Source, SourceIds[0]), -1);
	EXPECT_EQ(Target.Get(SourceIds[0]), Address);
	EXPECT_EQ(Address->Area, 42.0f);
	EXPECT_EQ(Address->Mates, std::vector<FGuid>{FGuid(1, 1, 1, 1)});
	EXPECT_EQ(Target.GetOrderedStructIds(), (std::vector<FGuid>{TargetIds[0], SourceIds[0]}));

	// Ordered index 1 of Source is new to Target and goes behind the two ids there, so its index 2
	// is returned.
	EXPECT_EQ(Target.CopyOrderedInstanceFrom(Source, 1), 2);
	EXPECT_EQ(Target.GetOrderedStructIds().back(), SourceIds[1]);
	// An id that Source lacks gives -1 too, so the result alone cannot tell an update from a miss.
	EXPECT_EQ(Target.CopyInstanceFrom(Source, FGuid::NewGuid()), -1);
	// An id only this pool holds is left alone.
	EXPECT_EQ(Target.CopyInstanceFrom(Source, TargetIds[0]), -1);
	EXPECT_EQ(Target.Get(TargetIds[0])->Area, 0.0f);

	Source.AddExternalProductInstanceReference(FGuid(2, 2, 2, 2), FGuid(3, 3, 3, 3));
	Target.CopyExternalReferencesFrom(Source);
	EXPECT_EQ(Target.GetExternalProductInstanceReferences().Num(), 1);
	EXPECT_EQ(*Target.GetExternalProductInstanceReferences().Find(FGuid(2, 2, 2, 2)), FGuid(3, 3, 3, 3));
}

TEST(ProductInstancePoolOperations, KeepingOrderedIndicesKeepsTheirOrderAndClearsExternalReferences)
{
	FBFProductInstancePool Pool;
	const std::vector<FGuid> Ids = FillPool(Pool, 5);
	Pool.AddExternalProductInstanceReference(FGuid::NewGuid(), FGuid::NewGuid());
	// Bits beyond the ordered ids are ignored.
	Pool.KeepOrderedIndices(Bits({false, true, false, true, true, false, true}));
	EXPECT_EQ(Pool.GetOrderedStructIds(), (std::vector<FGuid>{Ids[1], Ids[3], Ids[4]}));
	EXPECT_EQ(Pool.Get(Ids[3])->Area, 3.0f);
	EXPECT_FALSE(Pool.Contains(Ids[0]));
	EXPECT_EQ(Pool.GetExternalProductInstanceReferences().Num(), 0);
	EXPECT_EQ(Capacities(Pool), std::vector<int32>{2048});

	// An empty bit array keeps no instance, yet one empty chunk of 2048 remains.
	Pool.KeepOrderedIndices(TBitArray());
	EXPECT_EQ(Capacities(Pool), std::vector<int32>{2048});
	EXPECT_EQ(Pool.GetChunks()[0].Num(), 0);
	EXPECT_TRUE(Pool.GetOrderedStructIds().empty());
}
