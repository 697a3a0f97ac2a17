#include "Platform/Core/Containers/BitArray.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string Bits(const TBitArray& Array)
	{
		std::string Text;
		for (int32 Index = 0; Index < Array.Num(); ++Index)
		{
			Text += Array[Index] ? '1' : '0';
		}
		return Text;
	}
}

TEST(BitArray, BuildAndEdit)
{
	TBitArray Array(true, 3);
	EXPECT_EQ(Bits(Array), "111");
	EXPECT_EQ(Array.Add(false), 3);
	EXPECT_EQ(Array.Add(true), 4);
	Array[1] = false;
	EXPECT_EQ(Bits(Array), "10101");

	Array.SetNum(8, true);
	EXPECT_EQ(Bits(Array), "10101111");
	Array.SetNum(2, true);
	EXPECT_EQ(Bits(Array), "10");
	// Shrinking clears the dropped bits: growing again shows the new value, not the old bits.
	Array.SetNum(5, false);
	EXPECT_EQ(Bits(Array), "10000");

	Array.Init(false, 70);
	Array.SetRange(30, 5, true);
	EXPECT_EQ(Array.CountSetBits(), 5);
	EXPECT_EQ(Array.CountSetBits(31, 33), 2);

	Array.Reset();
	EXPECT_TRUE(Array.IsEmpty());
	EXPECT_EQ(Array.Find(true), INDEX_NONE);
}

// Searches across word boundaries, and the bits past the end of a partly used word.
TEST(BitArray, FindAndCountAcrossWords)
{
	TBitArray Array(false, 100);
	for (const int32 Index : {0, 31, 32, 63, 64, 99})
	{
		Array[Index] = true;
	}
	struct FFindCase
	{
		bool bValue;
		int32 Start;
		int32 Expected;
	};
	const FFindCase Cases[] = {
		{true, 0, 0}, {true, 1, 31}, {true, 32, 32}, {true, 33, 63}, {true, 65, 99}, {true, 100, INDEX_NONE},
		{false, 0, 1}, {false, 31, 33}, {false, 99, INDEX_NONE}, {false, -5, 1},
	};
	for (const FFindCase& Case : Cases)
	{
		EXPECT_EQ(Array.FindFrom(Case.bValue, Case.Start), Case.Expected) << Case.bValue << " from " << Case.Start;
	}
	EXPECT_EQ(Array.CountSetBits(), 6);
	EXPECT_EQ(Array.CountSetBits(32, 64), 2);
	EXPECT_EQ(Array.FindLast(true), 99);
	EXPECT_EQ(Array.FindLast(false), 98);

	TBitArray AllSet(true, 64);
	EXPECT_EQ(AllSet.Find(false), INDEX_NONE);
	EXPECT_FALSE(AllSet.Contains(false));
	EXPECT_EQ(AllSet.CountSetBits(), 64);
	// Equality compares the bits in use only, however the arrays were built: bits that a shrink
	// cleared or a word never used do not count.
	TBitArray Added;
	for (int32 Index = 0; Index < 33; ++Index)
	{
		Added.Add(true);
	}
	TBitArray Shrunk(true, 70);
	Shrunk.SetNum(33, false);
	TBitArray Grown(true, 10);
	Grown.SetNum(33, true);
	EXPECT_EQ(Added, TBitArray(true, 33));
	EXPECT_EQ(Shrunk, TBitArray(true, 33));
	EXPECT_EQ(Grown, TBitArray(true, 33));
	EXPECT_FALSE(TBitArray(true, 33) == TBitArray(true, 32));
	Grown[32] = false;
	EXPECT_FALSE(Grown == Added);
}
