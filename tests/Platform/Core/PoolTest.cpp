#include "Platform/Core/Containers/BitArray.h"
#include "Platform/Core/Containers/ChunkedPool.h"
#include "Platform/Core/Guid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using FPool = TChunkedPool<FGuid, std::string>;

	std::vector<FGuid> AddMany(FPool& Pool, int32 Count)
	{
		std::vector<FGuid> Keys;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Keys.push_back(FGuid::NewGuid());
			Pool.Add(Keys.back(), std::to_string(Index));
		}
		return Keys;
	}

	std::vector<int32> Capacities(const FPool& Pool)
	{
		std::vector<int32> Result;
		for (int32 Index = 0; Index < Pool.NumChunks(); ++Index)
		{
			Result.push_back(Pool.GetChunk(Index).GetCapacity());
		}
		return Result;
	}
}

TEST(Pool, ChunksDoubleAndElementsNeverMove)
{
	FPool Pool;
	EXPECT_EQ(Pool.NumChunks(), 0);
	const std::vector<FGuid> Keys = AddMany(Pool, 2048);
	std::vector<const std::string*> Addresses;
	for (const FGuid& Key : Keys)
	{
		Addresses.push_back(Pool.Find(Key));
	}
	EXPECT_EQ(Capacities(Pool), (std::vector<int32>{2048}));

	const std::vector<FGuid> More = AddMany(Pool, 1);
	EXPECT_EQ(Capacities(Pool), (std::vector<int32>{2048, 4096}));
	for (std::size_t Index = 0; Index < Keys.size(); ++Index)
	{
		EXPECT_EQ(Pool.Find(Keys[Index]), Addresses[Index]);
	}
	EXPECT_EQ(*Pool.FindByOrderedIndex(2048), "0");
	EXPECT_EQ(Pool.GetOrderedKeys().back(), More[0]);
	EXPECT_EQ(Pool.Num(), 2049);
}

TEST(Pool, AddingAKeyOfTheLastChunkReplacesInPlace)
{
	FPool Pool;
	const std::vector<FGuid> Keys = AddMany(Pool, 3);
	const std::string* Address = Pool.Find(Keys[1]);
	Pool.Add(Keys[1], "replaced");
	EXPECT_EQ(Pool.Find(Keys[1]), Address);
	EXPECT_EQ(*Address, "replaced");
	EXPECT_EQ(Pool.GetOrderedKeys(), Keys);
}

TEST(Pool, ResetAndReserveCapacities)
{
	struct FResetCase
	{
		int32 Slack;
		int32 Capacity;
	};
	for (const FResetCase& Case : {FResetCase{0, 2048}, FResetCase{1, 2048}, FResetCase{1024, 2048},
			 FResetCase{1025, 4096}, FResetCase{3000, 8192}})
	{
		FPool Pool;
		Pool.Reset(Case.Slack);
		EXPECT_EQ(Capacities(Pool), (std::vector<int32>{Case.Capacity})) << Case.Slack;
	}

	FPool Empty;
	Empty.Reserve(10);
	EXPECT_EQ(Capacities(Empty), (std::vector<int32>{2048}));

	// The last chunk of 2048 holds 2000: 48 free places.
	struct FReserveCase
	{
		int32 Count;
		std::vector<int32> Capacities;
	};
	const FReserveCase Cases[] = {
		{47, {2048}},
		{48, {2048, 2048}},
		{5000, {2048, 8192}},
		{1000, {2048, 2048}},
	};
	for (const FReserveCase& Case : Cases)
	{
		FPool Pool;
		AddMany(Pool, 2000);
		Pool.Reserve(Case.Count);
		EXPECT_EQ(Capacities(Pool), Case.Capacities) << Case.Count;
	}
}

TEST(Pool, RemoveLeavesChunksAndCleansTheOrder)
{
	FPool Pool;
	const std::vector<FGuid> Keys = AddMany(Pool, 4);
	Pool.Remove(Keys[1]);
	EXPECT_FALSE(Pool.Contains(Keys[1]));
	EXPECT_EQ(Pool.GetOrderedKeys(), (std::vector<FGuid>{Keys[0], Keys[2], Keys[3]}));
	EXPECT_EQ(Pool.NumChunks(), 1);

	// An id that no chunk holds still leaves the order.
	const FGuid Stray = FGuid::NewGuid();
	Pool.Reset(0);
	Pool.Add(Keys[0], "a");
	Pool.Remove(Stray);
	EXPECT_EQ(Pool.GetOrderedKeys(), (std::vector<FGuid>{Keys[0]}));
}

TEST(Pool, KeepOrderedIndicesRebuildsInOrder)
{
	FPool Pool;
	const std::vector<FGuid> Keys = AddMany(Pool, 5);
	TBitArray Keep(false, 8);
	Keep[0] = true;
	Keep[3] = true;
	Keep[4] = true;
	Keep[7] = true;
	Pool.KeepOrderedIndices(Keep);
	EXPECT_EQ(Pool.GetOrderedKeys(), (std::vector<FGuid>{Keys[0], Keys[3], Keys[4]}));
	EXPECT_EQ(*Pool.Find(Keys[3]), "3");
	EXPECT_FALSE(Pool.Contains(Keys[1]));
	EXPECT_EQ(Capacities(Pool), (std::vector<int32>{2048}));

	Pool.KeepOrderedIndices(TBitArray());
	EXPECT_EQ(Capacities(Pool), (std::vector<int32>{2048}));
	EXPECT_EQ(Pool.Num(), 0);
	EXPECT_TRUE(Pool.GetOrderedKeys().empty());
}

TEST(Pool, CompactGathersEverythingIntoOneChunk)
{
	struct FCompactCase
	{
		int32 Count;
		int32 Capacity;
	};
	for (const FCompactCase& Case : {FCompactCase{3000, 4096}, FCompactCase{10, 1024}})
	{
		FPool Pool;
		const std::vector<FGuid> Keys = AddMany(Pool, Case.Count);
		Pool.Compact();
		EXPECT_EQ(Capacities(Pool), (std::vector<int32>{Case.Capacity})) << Case.Count;
		EXPECT_EQ(Pool.GetOrderedKeys(), Keys);
		EXPECT_EQ(*Pool.Find(Keys.back()), std::to_string(Case.Count - 1));

		std::vector<FGuid> Visited;
		Pool.ForEach([&Visited](const FGuid& Key, const std::string&) { Visited.push_back(Key); });
		EXPECT_EQ(Visited, Keys);
	}
	FPool Empty;
	Empty.Compact();
	EXPECT_EQ(Empty.NumChunks(), 0);
}

// Copies hold room for each chunk's capacity again, so adding to the copy moves nothing.
TEST(Pool, CopiesKeepTheirRoom)
{
	FPool Pool;
	const std::vector<FGuid> Keys = AddMany(Pool, 100);
	FPool Copy = Pool;
	const std::string* Address = Copy.Find(Keys[0]);
	AddMany(Copy, 1000);
	EXPECT_EQ(Copy.Find(Keys[0]), Address);
	EXPECT_EQ(Capacities(Copy), (std::vector<int32>{2048}));
	EXPECT_EQ(Pool.Num(), 100);
	EXPECT_EQ(Copy.GetOrderedKeys().size(), 1100u);
}
