#include "Platform/Core/Containers/SparseArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// "index=value" for every element, in index order.
	std::vector<std::string> Slots(const TSparseArray<std::string>& Array)
	{
		std::vector<std::string> Result;
		for (auto It = Array.begin(); It != Array.end(); ++It)
		{
			Result.push_back(std::to_string(It.GetIndex()) + "=" + *It);
		}
		return Result;
	}

	using FSlots = std::vector<std::string>;
}

// Owning elements through holes, growth, copies, compaction and shrinking (leaks show under ASan).
TEST(ContainerSparseArray, HolesSurviveGrowthCopiesAndShrink)
{
	TSparseArray<std::string> Array;
	for (const char* Text : {"a", "b", "c", "d", "e"})
	{
		Array.Add(std::string(Text) + " with a text too long for the small string buffer");
	}
	for (std::string& Text : Array)
	{
		Text.resize(1);
	}
	Array.RemoveAt(1);
	Array.RemoveAt(4);
	Array.RemoveAt(3);
	EXPECT_EQ(Array.Num(), 2);
	EXPECT_FALSE(Array.IsAllocated(3));

	// Growing past the room moves the elements but keeps indices and holes.
	Array.Reserve(100);
	EXPECT_EQ(Slots(Array), (FSlots{"0=a", "2=c"}));

	TSparseArray<std::string> Copy = Array;
	EXPECT_EQ(Copy.Add("x"), 3);
	EXPECT_EQ(Copy.Add("y"), 4);
	EXPECT_EQ(Copy.Add("z"), 1);
	EXPECT_EQ(Slots(Copy), (FSlots{"0=a", "1=z", "2=c", "3=x", "4=y"}));

	// Shrink drops the trailing holes and keeps the order of the others.
	Array.Shrink();
	EXPECT_EQ(Array.GetMaxIndex(), 3);
	EXPECT_EQ(Array.Max(), 3);
	EXPECT_EQ(Array.Add("w"), 1);
	EXPECT_EQ(Array.Add("v"), 3);

	Copy.RemoveAt(0);
	Copy.RemoveAt(2);
	EXPECT_TRUE(Copy.CompactStable());
	EXPECT_FALSE(Copy.CompactStable());
	EXPECT_EQ(Slots(Copy), (FSlots{"0=z", "1=x", "2=y"}));

	Array = Copy;
	EXPECT_EQ(Slots(Array), Slots(Copy));
	Array.Empty(8);
	EXPECT_TRUE(Array.IsEmpty());
	EXPECT_EQ(Array.Max(), 8);
	EXPECT_EQ(Array.Add("again"), 0);
}

TEST(ContainerSparseArrayDeathTest, ReadingAHoleStops)
{
	TSparseArray<int32> Array;
	Array.Add(1);
	Array.RemoveAt(0);
	EXPECT_DEATH((void)Array[0], "not allocated");
}
