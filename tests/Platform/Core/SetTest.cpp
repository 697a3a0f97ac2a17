#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{
	template <typename SetType>
	std::vector<int32> Elements(const SetType& Set)
	{
		std::vector<int32> Result;
		for (const auto& Element : Set)
		{
			Result.push_back(Element);
		}
		return Result;
	}

	// One step of an order scenario: add (+) or remove (-) a value.
	struct FStep
	{
		char Operation;
		int32 Value;
	};

	struct FOrderCase
	{
		const char* Name;
		std::vector<FStep> Steps;
		std::vector<int32> Expected;
	};

	// A key whose equality looks at Id only, so that "adding an equal element" can carry a new payload.
	struct FTaggedKey
	{
		int32 Id;
		std::string Tag;
	};

	struct FTaggedKeyFuncs : BaseKeyFuncs<FTaggedKey, int32>
	{
		static const int32& GetSetKey(const FTaggedKey& Element) { return Element.Id; }
		static bool Matches(int32 A, int32 B) { return A == B; }
		static uint32 GetKeyHash(int32 Key) { return GetTypeHash(Key); }
	};

	// Every key lands in one bucket, so chains are as long as the set.
	struct FCollidingKeyFuncs : DefaultKeyFuncs<int32>
	{
		static uint32 GetKeyHash(int32) { return 7; }
	};

	struct FCaseInsensitiveKeyFuncs : DefaultKeyFuncs<std::string>
	{
		static std::string Fold(const std::string& Text)
		{
			std::string Folded = Text;
			for (char& Character : Folded)
			{
				Character = static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
			}
			return Folded;
		}
		static bool Matches(const std::string& A, const std::string& B) { return Fold(A) == Fold(B); }
		static uint32 GetKeyHash(const std::string& Key) { return GetTypeHash(Fold(Key)); }
	};
}

// Slot order: holes are refilled most recently freed first, otherwise elements are appended.
TEST(Set, IterationFollowsSlotOrder)
{
	const FOrderCase Cases[] = {
		{"insertion order", {{'+', 5}, {'+', 3}, {'+', 9}, {'+', 1}}, {5, 3, 9, 1}},
		{"re-adding a present key keeps its slot", {{'+', 5}, {'+', 3}, {'+', 9}, {'+', 5}}, {5, 3, 9}},
		{"a removal leaves a hole that the next add fills", {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 2}, {'+', 4}}, {1, 4, 3}},
		{"most recently freed hole first",
			{{'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'-', 2}, {'-', 4}, {'+', 5}, {'+', 6}, {'+', 7}}, {1, 6, 3, 5, 7}},
		{"a removed key added again takes the freed slot",
			{{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'-', 3}, {'+', 1}}, {2, 1}},
		{"removing an absent key changes nothing", {{'+', 1}, {'+', 2}, {'-', 8}, {'+', 3}}, {1, 2, 3}},
		{"emptied by removals, refilled from the last freed",
			{{'+', 1}, {'+', 2}, {'-', 1}, {'-', 2}, {'+', 3}, {'+', 4}, {'+', 5}}, {4, 3, 5}},
	};
	for (const FOrderCase& Case : Cases)
	{
		TSet<int32> Set;
		TSet<int32, FCollidingKeyFuncs> Colliding;
		for (const FStep& Step : Case.Steps)
		{
			if (Step.Operation == '+')
			{
				Set.Add(Step.Value);
				Colliding.Add(Step.Value);
			}
			else
			{
				Set.Remove(Step.Value);
				Colliding.Remove(Step.Value);
			}
		}
		EXPECT_EQ(Elements(Set), Case.Expected) << Case.Name;
		EXPECT_EQ(Elements(Colliding), Case.Expected) << Case.Name << " (one bucket)";
		EXPECT_EQ(Set.Num(), static_cast<int32>(Case.Expected.size())) << Case.Name;
		for (const int32 Value : Case.Expected)
		{
			EXPECT_TRUE(Set.Contains(Value) && Colliding.Contains(Value)) << Case.Name << " " << Value;
		}
	}
}

TEST(Set, AddingAnEqualElementReplacesItInPlace)
{
	TSet<FTaggedKey, FTaggedKeyFuncs> Set;
	Set.Add({1, "first"});
	const FSetElementId Second = Set.Add({2, "second"});
	const FTaggedKey* Address = Set.Find(2);

	bool bWasPresent = false;
	const FSetElementId Replaced = Set.Add({2, "replacement"}, &bWasPresent);
	EXPECT_TRUE(bWasPresent);
	EXPECT_EQ(Replaced, Second);
	EXPECT_EQ(Set.Find(2), Address);
	EXPECT_EQ(Set.Find(2)->Tag, "replacement");
	EXPECT_EQ(Set.Num(), 2);

	// FindOrAdd leaves a present element alone.
	EXPECT_EQ(Set.FindOrAdd({1, "ignored"}).Tag, "first");
	EXPECT_EQ(Set.FindOrAdd({3, "third"}).Tag, "third");

	Set.Add({4, "fourth"}, &bWasPresent);
	EXPECT_FALSE(bWasPresent);
	EXPECT_EQ(Set.Array().back().Tag, "fourth");
}

TEST(Set, CustomKeyFunctionsDecideEquality)
{
	TSet<std::string, FCaseInsensitiveKeyFuncs> Names;
	Names.Add("Level");
	Names.Add("Site");
	Names.Add("LEVEL");
	EXPECT_EQ(Names.Num(), 2);
	EXPECT_TRUE(Names.Contains("level"));
	// The later spelling replaced the stored one in its slot.
	EXPECT_EQ(Names.Array(), (std::vector<std::string>{"LEVEL", "Site"}));
	EXPECT_EQ(Names.Remove("sItE"), 1);
	EXPECT_FALSE(Names.Contains("Site"));

	TSet<std::string> CaseSensitive{"Level", "LEVEL"};
	EXPECT_EQ(CaseSensitive.Num(), 2);
}

TEST(Set, CompactClosesHolesKeepingOrderAndShrinkKeepsSlots)
{
	TSet<int32> Set;
	for (int32 Value = 0; Value < 10; ++Value)
	{
		Set.Add(Value);
	}
	for (const int32 Value : {1, 4, 5, 9})
	{
		Set.Remove(Value);
	}
	EXPECT_EQ(Set.GetMaxIndex(), 10);

	TSet<int32> Shrunk = Set;
	Shrunk.Shrink();
	// Only the trailing hole goes; the others stay and are refilled most recently freed first.
	EXPECT_EQ(Shrunk.GetMaxIndex(), 9);
	Shrunk.Add(20);
	Shrunk.Add(21);
	EXPECT_EQ(Elements(Shrunk), (std::vector<int32>{0, 2, 3, 21, 20, 6, 7, 8}));

	Set.Compact();
	EXPECT_EQ(Set.GetMaxIndex(), 6);
	EXPECT_EQ(Elements(Set), (std::vector<int32>{0, 2, 3, 6, 7, 8}));
	Set.Add(30);
	EXPECT_EQ(Elements(Set), (std::vector<int32>{0, 2, 3, 6, 7, 8, 30}));
	for (const int32 Value : {0, 2, 3, 6, 7, 8, 30})
	{
		EXPECT_TRUE(Set.Contains(Value)) << Value;
	}
	EXPECT_FALSE(Set.Contains(4));
}

TEST(Set, RemovingThroughTheIterator)
{
	TSet<int32> Set{1, 2, 3, 4, 5, 6};
	for (auto It = Set.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Elements(Set), (std::vector<int32>{1, 3, 5}));
	EXPECT_FALSE(Set.Contains(4));
	// The hole freed last (that of 6) is taken first.
	Set.Add(7);
	EXPECT_EQ(Elements(Set), (std::vector<int32>{1, 3, 5, 7}));
}

TEST(Set, SetAlgebraFollowsTheFirstOperand)
{
	const TSet<int32> A{5, 1, 4, 2};
	const TSet<int32> B{2, 9, 5, 7};
	EXPECT_EQ(Elements(A.Intersect(B)), (std::vector<int32>{5, 2}));
	EXPECT_EQ(Elements(B.Intersect(A)), (std::vector<int32>{2, 5}));
	EXPECT_EQ(Elements(A.Difference(B)), (std::vector<int32>{1, 4}));
	EXPECT_EQ(Elements(A.Union(B)), (std::vector<int32>{5, 1, 4, 2, 9, 7}));
	EXPECT_TRUE(A.Includes(TSet<int32>{4, 5}));
	EXPECT_FALSE(A.Includes(B));
	EXPECT_TRUE(A.OrderIndependentCompareEqual(TSet<int32>{2, 4, 1, 5}));
	EXPECT_FALSE(A.OrderIndependentCompareEqual(TSet<int32>{2, 4, 1}));
}

// Elements stay put while the set holds no more than it reserved, also across removals and re-adds.
TEST(Set, ReservedSetsKeepTheirElementsInPlace)
{
	TSet<FGuid> Set;
	Set.Reserve(1000);
	std::vector<FGuid> Keys;
	std::vector<const FGuid*> Addresses;
	for (int32 Index = 0; Index < 600; ++Index)
	{
		Keys.push_back(FGuid::NewGuid());
		Addresses.push_back(&Set[Set.Add(Keys.back())]);
	}
	for (int32 Index = 0; Index < 600; Index += 3)
	{
		Set.Remove(Keys[static_cast<std::size_t>(Index)]);
	}
	for (int32 Index = 0; Index < 600; ++Index)
	{
		Set.Add(FGuid::NewGuid());
	}
	EXPECT_EQ(Set.GetMaxIndex(), 1000);
	for (std::size_t Index = 1; Index < Keys.size(); Index += 3)
	{
		EXPECT_EQ(Set.Find(Keys[Index]), Addresses[Index]);
	}
}

// A copy keeps the slots, the holes and their reuse order.
TEST(Set, CopiesKeepSlotsAndHoles)
{
	TSet<int32> Set{1, 2, 3, 4};
	Set.Remove(2);
	Set.Remove(4);
	TSet<int32> Copy = Set;
	Set.Add(10);
	Copy.Add(10);
	EXPECT_EQ(Elements(Copy), Elements(Set));
	EXPECT_EQ(Elements(Copy), (std::vector<int32>{1, 3, 10}));

	TSet<int32> Moved = std::move(Copy);
	Moved.Add(11);
	EXPECT_EQ(Elements(Moved), (std::vector<int32>{1, 11, 3, 10}));
	EXPECT_TRUE(Copy.IsEmpty());
}

TEST(Set, EmptyAndResetForgetEverything)
{
	TSet<int32> Set{1, 2, 3};
	Set.Remove(2);
	Set.Reset();
	EXPECT_EQ(Set.Num(), 0);
	EXPECT_FALSE(Set.Contains(1));
	Set.Add(7);
	Set.Add(8);
	EXPECT_EQ(Elements(Set), (std::vector<int32>{7, 8}));
	Set.Empty();
	EXPECT_TRUE(Set.IsEmpty());
	EXPECT_EQ(Set.Find(7), nullptr);
	EXPECT_EQ(Set.Remove(7), 0);
	Set.Add(9);
	EXPECT_EQ(Elements(Set), (std::vector<int32>{9}));
}

// A larger run against a plain model of slots: catches hash chains that lose elements on rehash.
TEST(Set, ManyAddsAndRemovesAgreeWithASlotModel)
{
	TSet<int32> Set;
	std::vector<int32> Slots;
	std::vector<int32> FreeSlots;
	uint32 State = 12345;
	const auto Next = [&State] {
		State = State * 1664525u + 1013904223u;
		return State >> 8;
	};
	for (int32 Step = 0; Step < 20000; ++Step)
	{
		const int32 Value = static_cast<int32>(Next() % 3000);
		const auto Present = std::find(Slots.begin(), Slots.end(), Value);
		if (Next() % 3 == 0)
		{
			EXPECT_EQ(Set.Remove(Value), Present != Slots.end() ? 1 : 0);
			if (Present != Slots.end())
			{
				*Present = -1;
				FreeSlots.push_back(static_cast<int32>(Present - Slots.begin()));
			}
		}
		else if (Present == Slots.end())
		{
			Set.Add(Value);
			if (!FreeSlots.empty())
			{
				Slots[static_cast<std::size_t>(FreeSlots.back())] = Value;
				FreeSlots.pop_back();
			}
			else
			{
				Slots.push_back(Value);
			}
		}
	}
	std::vector<int32> Expected;
	for (const int32 Value : Slots)
	{
		if (Value >= 0)
		{
			Expected.push_back(Value);
			EXPECT_TRUE(Set.Contains(Value));
		}
	}
	EXPECT_EQ(Elements(Set), Expected);
}
