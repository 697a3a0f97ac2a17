/*
 * Checks the slot-based map and multimap containers, above all the order in which they hand out
 * entries. Entries sit in slots, removal leaves holes that later additions fill, and iteration
 * follows the slots, so the expected lists depend on the exact sequence of calls before them. A
 * helper copies a map into a vector so that order can be compared directly. Other tests cover
 * lookups, custom key rules, removal during iteration, address stability and repeated keys.
 */
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/MultiMap.h"
#include "Platform/Core/Guid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
	// Keeps the iteration order in the result, so comparing two results checks slot order as well
	// as content.
	template <typename MapType>
	std::vector<std::pair<std::string, int32>> Pairs(const MapType& Map)
	{
		std::vector<std::pair<std::string, int32>> Result;
		for (const auto& [Key, Value] : Map)
		{
			Result.emplace_back(Key, Value);
		}
		return Result;
	}

	using FPairs = std::vector<std::pair<std::string, int32>>;

	// Matching and hashing both go through Fold. If only one of them did, two spellings of a key
	// could match and still land in different hash buckets, and lookups would miss.
	struct FCaseInsensitiveMapKeyFuncs : TDefaultMapKeyFuncs<std::string, int32>
	{
		static std::string Fold(const std::string& Text)
		{
			std::string Folded = Text;
			for (char& Character : Folded)
			{
				// std::tolower is undefined for negative values other than EOF, so a char that may
				// be signed is converted to unsigned char first.
				Character = static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
			}
			return Folded;
		}
		static bool Matches(const std::string& A, const std::string& B) { return Fold(A) == Fold(B); }
		static uint32 GetKeyHash(const std::string& Key) { return GetTypeHash(Fold(Key)); }
	};
}

TEST(Map, OrderAfterRemovalsAndReAdds)
{
	TMap<std::string, int32> Map;
	Map.Add("a", 1);
	Map.Add("b", 2);
	Map.Add("c", 3);
	Map.Add("d", 4);
	EXPECT_EQ(Map.Remove("b"), 1);
	EXPECT_EQ(Map.Remove("d"), 1);
	EXPECT_EQ(Map.Remove("d"), 0);
	// Holes are reused most recently freed first: "e" takes d's slot, "f" takes b's.
	Map.Add("e", 5);
	Map.Add("f", 6);
	Map.Add("g", 7);
	EXPECT_EQ(Pairs(Map), (FPairs{{"a", 1}, {"f", 6}, {"c", 3}, {"e", 5}, {"g", 7}}));

	// Setting a present key replaces its value in its slot.
	int32* Address = Map.Find("c");
	Map.Add("c", 30);
	// The same address shows that the value was overwritten in place, without moving the entry to
	// another slot.
	EXPECT_EQ(Map.Find("c"), Address);
	EXPECT_EQ(Pairs(Map), (FPairs{{"a", 1}, {"f", 6}, {"c", 30}, {"e", 5}, {"g", 7}}));

	// With both holes refilled this call has nothing to close. The one after removing "a" shifts
	// the other entries down without changing their order.
	Map.Compact();
	Map.Remove("a");
	Map.Compact();
	EXPECT_EQ(Pairs(Map), (FPairs{{"f", 6}, {"c", 30}, {"e", 5}, {"g", 7}}));
	Map.Add("h", 8);
	// "h" goes to the end because Compact has closed the hole. Otherwise it would have taken the
	// slot of "a" and come first.
	EXPECT_EQ(Pairs(Map).back(), (std::pair<std::string, int32>{"h", 8}));
	EXPECT_EQ(Map.Num(), 5);
}

TEST(Map, LookupsAndUpdates)
{
	TMap<std::string, int32> Map{{"one", 1}, {"two", 2}};
	EXPECT_EQ(*Map.Find("one"), 1);
	EXPECT_EQ(Map.Find("three"), nullptr);
	EXPECT_EQ(Map.FindRef("three"), 0);
	EXPECT_EQ(Map.FindChecked("two"), 2);
	EXPECT_EQ(Map["two"], 2);
	EXPECT_TRUE(Map.Contains("one"));

	// FindOrAdd adds a default (or the given) value only when the key is absent.
	Map.FindOrAdd("three") += 3;
	EXPECT_EQ(Map.FindOrAdd("one", 100), 1);
	EXPECT_EQ(Map.FindOrAdd("four", 4), 4);
	EXPECT_EQ(Map.Emplace("five", 5), 5);
	// "three" was created with the default 0 and raised by 3, so searching by the value 3 finds
	// it.
	EXPECT_EQ(*Map.FindKey(3), "three");
	EXPECT_EQ(Map.FindKey(99), nullptr);

	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue("two", Removed));
	EXPECT_EQ(Removed, 2);
	EXPECT_FALSE(Map.RemoveAndCopyValue("two", Removed));

	std::vector<std::string> Keys;
	EXPECT_EQ(Map.GetKeys(Keys), 4);
	// "two" held the second slot, and the keys are listed past its hole in slot order.
	EXPECT_EQ(Keys, (std::vector<std::string>{"one", "three", "four", "five"}));
	std::vector<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (std::vector<int32>{1, 3, 4, 5}));
	// "two"'s freed slot is the next one taken.
	Map.Add("six", 6);
	EXPECT_EQ(Map.Array()[1].Key, "six");
}

TEST(Map, AppendLetsTheLaterValueWin)
{
	TMap<std::string, int32> Map{{"a", 1}, {"b", 2}};
	const TMap<std::string, int32> Other{{"c", 3}, {"a", 10}};
	Map.Append(Other);
	// "a" keeps its first place with the value 10 from Other, while the new key "c" goes after the
	// existing entries.
	EXPECT_EQ(Pairs(Map), (FPairs{{"a", 10}, {"b", 2}, {"c", 3}}));
	EXPECT_TRUE(Map.OrderIndependentCompareEqual(TMap<std::string, int32>{{"c", 3}, {"b", 2}, {"a", 10}}));
	EXPECT_FALSE(Map.OrderIndependentCompareEqual(TMap<std::string, int32>{{"c", 3}, {"b", 2}, {"a", 1}}));
}

TEST(Map, CaseInsensitiveKeysKeepTheLatestSpelling)
{
	TMap<std::string, int32, FCaseInsensitiveMapKeyFuncs> Map;
	Map.Add("OriginX", 1);
	Map.Add("OriginY", 2);
	Map.Add("originx", 3);
	// Adding "originx" replaces both the stored key text and the value, but the entry stays in the
	// first slot.
	EXPECT_EQ(Pairs(Map), (FPairs{{"originx", 3}, {"OriginY", 2}}));
	EXPECT_EQ(*Map.Find("ORIGINY"), 2);
	EXPECT_EQ(Map.FindOrAdd("ORIGINX"), 3);
}

TEST(Map, RemovingThroughTheIteratorAndMoveOnlyValues)
{
	TMap<FGuid, std::unique_ptr<int32>> Map;
	std::vector<FGuid> Keys;
	for (int32 Index = 0; Index < 6; ++Index)
	{
		Keys.push_back(FGuid::NewGuid());
		Map.Add(Keys.back(), std::make_unique<int32>(Index));
	}
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		// Values 0 and 3 are removed. The loop must still visit the entry after each removal, so 1
		// and 4 are seen and kept.
		if (*It.Value() % 3 == 0)
		{
			It.RemoveCurrent();
		}
	}
	std::vector<int32> Remaining;
	for (const auto& Pair : Map)
	{
		Remaining.push_back(*Pair.Value);
	}
	EXPECT_EQ(Remaining, (std::vector<int32>{1, 2, 4, 5}));
	EXPECT_FALSE(Map.Contains(Keys[3]));
	EXPECT_EQ(*Map.FindChecked(Keys[4]), 4);
}

// A map the caller reserved keeps its values in place while it holds no more than that.
TEST(Map, ReservedMapKeepsValuesInPlace)
{
	TMap<int32, std::string> Map;
	Map.Reserve(64);
	// The pointer is taken before 63 more additions. Together they make exactly the 64 reserved
	// entries, so the storage must not move.
	const std::string* First = &Map.Add(0, "zero");
	for (int32 Key = 1; Key < 64; ++Key)
	{
		Map.Add(Key, std::to_string(Key));
	}
	EXPECT_EQ(Map.Find(0), First);
	// Adding a key built from a stored value while the map grows must not read moved storage.
	Map.Add(64, Map[63]);
	// Key 64 is the 65th entry, one more than was reserved.
	EXPECT_EQ(Map[64], "63");
}

TEST(MultiMap, KeepsEveryPairInSlotOrder)
{
	TMultiMap<uint32, int32> Bays;
	Bays.Add(7, 1);
	Bays.Add(9, 2);
	Bays.Add(7, 3);
	Bays.Add(7, 1);
	EXPECT_EQ(Bays.Num(), 4);
	EXPECT_EQ(Bays.Num(7), 3);

	std::vector<int32> Values;
	Bays.MultiFind(7, Values);
	EXPECT_EQ(Values, (std::vector<int32>{1, 3, 1}));
	EXPECT_EQ(*Bays.Find(7), 1);
	EXPECT_EQ(Bays.FindRef(8), 0);
	// The pair (9, 2) already exists, so its value is returned and the count stays at 4.
	EXPECT_EQ(Bays.AddUnique(9, 2), 2);
	EXPECT_EQ(Bays.Num(), 4);

	EXPECT_TRUE(Bays.RemoveSingle(7, 1));
	Bays.MultiFind(7, Values);
	// RemoveSingle takes only the first matching pair, leaving the later duplicate after 3. The
	// old contents of Values are replaced, not extended.
	EXPECT_EQ(Values, (std::vector<int32>{3, 1}));
	// Given a key and a value, Remove drops the matching pair and leaves 3 under the same key. The
	// call with the key alone then removes that one, so only the pair for 9 is left.
	EXPECT_EQ(Bays.Remove(7, 1), 1);
	EXPECT_EQ(Bays.Remove(7), 1);
	EXPECT_EQ(Bays.Num(), 1);
	EXPECT_FALSE(Bays.Contains(7));
}
