/*
 * Checks how texts carry their identity and how placeholders are filled. A localised text keeps
 * its namespace, key and source, whereas texts made from plain strings or by formatting have an
 * empty namespace and key. The comparisons depend on that difference, and the formatting table
 * covers number output and malformed slots.
 */
#include "Platform/Core/String/Name.h"
#include "Platform/Core/String/Text.h"

#include <gtest/gtest.h>

// LOCTEXT takes its namespace from this macro, so it must be defined before the first use below.
#define LOCTEXT_NAMESPACE "Brackenfold"

TEST(Text, LocalisedTextsKeepNamespaceKeyAndSource)
{
	const FText Title = NSLOCTEXT("Brackenfold", "ErrorInvalidFileContents", "Error: Invalid file contents");
	EXPECT_EQ(Title.GetNamespace(), "Brackenfold");
	EXPECT_EQ(Title.GetKey(), "ErrorInvalidFileContents");
	EXPECT_EQ(Title.GetSourceString(), "Error: Invalid file contents");
	EXPECT_EQ(Title.ToString(), "Error: Invalid file contents");
	EXPECT_FALSE(Title.IsFromString());

	const FText Tool = LOCTEXT("SelectTool", "Select");
	EXPECT_EQ(Tool.GetNamespace(), "Brackenfold");
	EXPECT_EQ(Tool.GetKey(), "SelectTool");

	const FText Copy = Tool;
	EXPECT_TRUE(Copy.IdenticalTo(Tool));
	// EqualTo compares what is displayed, while IdenticalTo tells apart two texts that merely read
	// the same.
	EXPECT_TRUE(FText::FromString("Select").EqualTo(Tool));
	EXPECT_FALSE(FText::FromString("Select").IdenticalTo(Tool));
}

TEST(Text, MadeFromStringsAndNames)
{
	const FText FromString = FText::FromString("Level 3");
	EXPECT_TRUE(FromString.IsFromString());
	EXPECT_TRUE(FromString.GetNamespace().empty());
	EXPECT_TRUE(FromString.GetKey().empty());
	EXPECT_EQ(FromString.ToString(), "Level 3");

	const FText Invariant = INVTEXT("42");
	EXPECT_TRUE(Invariant.IsCultureInvariant());
	EXPECT_FALSE(FromString.IsCultureInvariant());

	EXPECT_EQ(FText::FromName(FName("Actor_2")).ToString(), "Actor_2");

	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText::FromString("").IsEmpty());
	EXPECT_TRUE(FText::FromString(" \t").IsEmptyOrWhitespace());
	// Blanks count as content for IsEmpty; only IsEmptyOrWhitespace ignores them.
	EXPECT_FALSE(FText::FromString(" \t").IsEmpty());
	EXPECT_TRUE(FText().EqualTo(FText::FromString("")));
}

TEST(Text, FormatFillsOrderedSlots)
{
	const FText Moving = LOCTEXT("Moving", "Moving");
	const struct
	{
		// Each text is formatted while the table is built. Numbers get no digit grouping and at
		// most three decimals, with trailing zeros dropped: 1.0 / 3.0 gives "0.333" and 2.0f gives
		// "2". -0.0001 rounds to zero and loses its sign. A slot may repeat or come out of order,
		// so "{1}{0}{1}" with a and b gives "bab". In "{ {0}}" only the inner "{0}" is a slot,
		// which leaves "{ v}".
		FText Result;
		const char* Expected;
	} Cases[] = {
		{FText::Format(NSLOCTEXT("Brackenfold", "ToolPrefix", "TOOL: {0}"), LOCTEXT("SelectTool", "Select")), "TOOL: Select"},
		{FText::Format(LOCTEXT("AddLevel", "Adding a new level at offset {0}"), -2), "Adding a new level at offset -2"},
		{FText::Format(LOCTEXT("Selected", "{0} {1} selected objects"), Moving, 12), "Moving 12 selected objects"},
		{FText::Format(LOCTEXT("Twice", "{1}{0}{1}"), "a", "b"), "bab"},
		{FText::Format(LOCTEXT("Big", "{0}"), 1234567), "1234567"},
		{FText::Format(LOCTEXT("Unsigned", "{0}"), uint64{18446744073709551615u}), "18446744073709551615"},
		{FText::Format(LOCTEXT("Float", "{0} / {1} / {2}"), 2.5, 1.0 / 3.0, 2.0f), "2.5 / 0.333 / 2"},
		{FText::Format(LOCTEXT("NegZero", "{0}"), -0.0001), "0"},
		{FText::Format(LOCTEXT("String", "{0}"), std::string("text")), "text"},
		// Slots without an argument and other braces stay as written.
		{FText::Format(LOCTEXT("Missing", "{0} and {1}"), "one"), "one and {1}"},
		{FText::Format(LOCTEXT("Braces", "{} {x} {0 } { {0}}"), "v"), "{} {x} {0 } { v}"},
		{FText::Format(LOCTEXT("Huge", "{99999999999999999999}"), "v"), "{99999999999999999999}"},
		{FText::Format(LOCTEXT("Open", "tail {0"), "v"), "tail {0"},
		{FText::Format(LOCTEXT("NoArgs", "{0}"), FFormatOrderedArguments{}), "{0}"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Case.Result.ToString(), Case.Expected);
	}
	// The pattern's own namespace and key must not pass to the result, or a filled-in text would
	// look like the unfilled pattern.
	const FText Result = FText::Format(LOCTEXT("ToolPrefix", "TOOL: {0}"), "Scale");
	EXPECT_TRUE(Result.GetNamespace().empty());
	EXPECT_TRUE(Result.GetKey().empty());
}

#undef LOCTEXT_NAMESPACE
