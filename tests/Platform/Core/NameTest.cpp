#include "Platform/Core/String/Name.h"
#include "Platform/Core/String/StringUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(Name, ComparesIgnoringAsciiCaseAndKeepsEachSpelling)
{
	const FName First("InputActionSelect");
	const FName Shouted("INPUTACTIONSELECT");
	EXPECT_EQ(First, Shouted);
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Shouted));
	EXPECT_EQ(First.ToString(), "InputActionSelect");
	EXPECT_EQ(Shouted.ToString(), "INPUTACTIONSELECT");
	EXPECT_EQ(First.GetComparisonIndex(), Shouted.GetComparisonIndex());
	EXPECT_NE(First.GetDisplayIndex(), Shouted.GetDisplayIndex());

	EXPECT_NE(FName("KeyPlan"), FName("KeyPlans"));
	// Letters beyond ASCII are not folded.
	EXPECT_NE(FName("\xC3\x89tage"), FName("\xC3\xA9tage"));
	EXPECT_EQ(FName("\xC3\xA9tage").ToString(), "\xC3\xA9tage");
	// The same text always gives the same name.
	EXPECT_EQ(FName("New Key Plan").GetDisplayIndex(), FName(std::string("New Key Plan")).GetDisplayIndex());
}

TEST(Name, NoneName)
{
	const FName Default;
	EXPECT_TRUE(Default.IsNone());
	EXPECT_TRUE(NAME_None.IsNone());
	EXPECT_EQ(Default, NAME_None);
	EXPECT_EQ(NAME_None.ToString(), "None");
	EXPECT_EQ(GetTypeHash(NAME_None), 0u);
	const struct
	{
		const char* Text;
		bool bIsNone;
	} Cases[] = {
		{"", true},
		{"None", true},
		{"none", true},
		{"None_0", false},
		{"Nonesuch", false},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FName(Case.Text).IsNone(), Case.bIsNone) << Case.Text;
	}
	EXPECT_TRUE(FName(static_cast<const char*>(nullptr)).IsNone());
}

TEST(Name, NumberSuffix)
{
	const struct
	{
		const char* Text;
		const char* PlainName;
		int32 Number;
	} Cases[] = {
		{"Actor_0", "Actor", 1},
		{"Actor_2", "Actor", 3},
		{"Actor_10", "Actor", 11},
		{"Actor_2147483646", "Actor", 2147483647},
		// Not numbers: a leading zero, too large, no digits, no base, not at the end.
		{"Actor_01", "Actor_01", 0},
		{"Actor_2147483647", "Actor_2147483647", 0},
		{"Actor_", "Actor_", 0},
		{"_5", "_5", 0},
		{"Actor_2a", "Actor_2a", 0},
		{"Actor2", "Actor2", 0},
		{"A_1_2", "A_1", 3},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FName Name(Case.Text);
		EXPECT_EQ(Name.GetPlainNameString(), Case.PlainName);
		EXPECT_EQ(Name.GetNumber(), Case.Number);
		EXPECT_EQ(Name.ToString(), Case.Text);
	}
	EXPECT_EQ(FName("actor_2"), FName("Actor", 3));
	EXPECT_NE(FName("Actor_2"), FName("Actor_3"));
	EXPECT_NE(FName("Actor_2"), FName("Actor"));
	EXPECT_EQ(GetTypeHash(FName("Actor_2")), GetTypeHash(FName("Actor")) + 3);
	EXPECT_EQ(FName("Actor", 0).ToString(), "Actor");
}

TEST(Name, Ordering)
{
	// Folding to lower case puts '_' before the letters.
	const std::vector<const char*> Sorted = {"_under", "alpha", "Alpha_0", "ALPHA_9", "beta", "Beta_1", "gamma"};
	for (SIZE_T Index = 0; Index + 1 < Sorted.size(); ++Index)
	{
		SCOPED_TRACE(Sorted[Index]);
		EXPECT_LT(FName(Sorted[Index]).Compare(FName(Sorted[Index + 1])), 0);
		EXPECT_GT(FName(Sorted[Index + 1]).Compare(FName(Sorted[Index])), 0);
		EXPECT_TRUE(FName(Sorted[Index]).LexicalLess(FName(Sorted[Index + 1])));
	}
	EXPECT_EQ(FName("Gamma").Compare(FName("GAMMA")), 0);

	const auto FastLess = [](const FName& A, const FName& B) { return A.FastLess(B); };
	std::set<FName, decltype(FastLess)> Names(FastLess);
	for (const char* Text : {"x", "X", "y", "x_1", "X_1"})
	{
		Names.insert(FName(Text));
	}
	EXPECT_EQ(Names.size(), 3u);
}

TEST(Name, ThreadsAgreeOnIndices)
{
	std::vector<std::thread> Threads;
	std::vector<std::vector<uint32>> Indices(4);
	for (SIZE_T Thread = 0; Thread < Indices.size(); ++Thread)
	{
		Threads.emplace_back([&Indices, Thread]
			{
				for (int32 Index = 0; Index < 500; ++Index)
				{
					const std::string Text = "Threaded" + std::to_string(Index);
					Indices[Thread].push_back(FName(Thread % 2 ? FStringUtils::ToLower(Text) : Text).GetComparisonIndex());
				}
			});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (const std::vector<uint32>& Other : Indices)
	{
		EXPECT_EQ(Other, Indices[0]);
	}
}

TEST(Name, DisplayString)
{
	const struct
	{
		const char* Name;
		bool bIsBool;
		const char* Expected;
	} Cases[] = {
		{"LevelName", false, "Level Name"},
		{"Transform", false, "Transform"},
		{"bIsVisible", true, "Is Visible"},
		{"bIsVisible", false, "B Is Visible"},
		{"bottom", true, "Bottom"},
		{"HTMLPage", false, "HTML Page"},
		{"Level2", false, "Level 2"},
		{"NumPoints3D", false, "Num Points 3D"},
		{"Level2Name", false, "Level 2 Name"},
		{"max_floor_height", false, "Max Floor Height"},
		{"Already Spaced", false, "Already Spaced"},
		{"__x__", false, "X"},
		{"X", false, "X"},
		{"", false, ""},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FName::NameToDisplayString(Case.Name, Case.bIsBool), Case.Expected) << Case.Name;
	}
}
