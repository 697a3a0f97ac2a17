#include "Platform/Core/Misc/Parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
struct FValueCase
{
	const char* Name;
	const char* Stream;
	const char* Match;
	std::optional<std::string> Expected;
};

const FValueCase ValueCases[] = {
	{"plain", "-webuiurl=http://a.b/c -x", "-webuiurl=", "http://a.b/c"},
	{"option name ignores case", "-WebUIURL=http://a", "-webuiurl=", "http://a"},
	{"value keeps its case", "-opt=MiXeD", "-OPT=", "MiXeD"},
	{"absent", "-other=1", "-webuiurl=", std::nullopt},
	{"empty line", "", "-opt=", std::nullopt},
	{"empty value", "-opt= -next", "-opt=", ""},
	{"value ends at a blank", "-opt=a b", "-opt=", "a"},
	{"value ends at a tab", "-opt=a\tb", "-opt=", "a"},
	{"commas and parentheses do not end it", "-enablefeatures=A,B,(C) -x", "-enablefeatures=", "A,B,(C)"},
	{"quoted value keeps blanks", "-opt=\"a b c\" -next", "-opt=", "a b c"},
	{"unterminated quote runs to the end", "-opt=\"a b", "-opt=", "a b"},
	{"whole token quoted", "\"-opt=a b\" -next", "-opt=", "a b"},
	{"first occurrence wins", "-opt=first -opt=second", "-opt=", "first"},
	{"first occurrence wins across case", "-OPT=first -opt=second", "-opt=", "first"},
	{"longer option name does not match", "-featuregroupX=a -featuregroup=b", "-featuregroup=", "b"},
	{"match must start a token", "-x-featuregroup=a", "-featuregroup=", std::nullopt},
	{"a longer option ending in the name does not match", "-myport=1 -port=2", "-port=", "2"},
	{"text inside quotes is not an option", "-a=\"x -opt=inner\" -opt=outer", "-opt=", "outer"},
	{"dash in the match is required in the line", "opt=1", "-opt=", std::nullopt},
	{"match without dash finds a dashed token", "-opt=1", "opt=", "1"},
	{"match without dash finds a slashed token", "/opt=1", "opt=", "1"},
	{"match without dash finds a bare token", "opt=1", "opt=", "1"},
	{"leading blanks", "   -opt=v", "-opt=", "v"},
	{"after a program name", "Brackenfold -basewsurl=ws://127.0.0.1:9 -nullrhi", "-basewsurl=", "ws://127.0.0.1:9"},
};
}

TEST(Parse, ValueText)
{
	for (const FValueCase& Case : ValueCases)
	{
		std::string Value = "unchanged";
		const bool bFound = FParse::Value(Case.Stream, Case.Match, Value);
		EXPECT_EQ(bFound, Case.Expected.has_value()) << Case.Name;
		EXPECT_EQ(Value, Case.Expected.value_or("unchanged")) << Case.Name;
	}
}

TEST(Parse, ValueNumbers)
{
	struct FCase
	{
		const char* Stream;
		std::optional<int64> Expected;
	};
	const FCase Cases[] = {
		{"-port=8080", 8080},
		{"-PORT=+12", 12},
		{"-port=\"77\"", 77},
		{"-port=-5", -5},
		{"-port=abc", std::nullopt},
		{"-port=12abc", std::nullopt},
		{"-port=", std::nullopt},
		{"-port=99999999999", std::nullopt},
		{"-other=1", std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		int32 Value = -1;
		const bool bFound = FParse::Value(Case.Stream, "-port=", Value);
		EXPECT_EQ(bFound, Case.Expected.has_value()) << Case.Stream;
		EXPECT_EQ(Value, Case.Expected.value_or(-1)) << Case.Stream;
	}

	uint32 Port = 7;
	EXPECT_FALSE(FParse::Value("-vellhostport=-5", "-vellhostport=", Port));
	EXPECT_EQ(Port, 7u);
	EXPECT_TRUE(FParse::Value("-vellhostport=4294967295", "-vellhostport=", Port));
	EXPECT_EQ(Port, 4294967295u);
	EXPECT_FALSE(FParse::Value("-vellhostport=4294967296", "-vellhostport=", Port));

	float Scale = 0.0f;
	EXPECT_TRUE(FParse::Value("-scale=1.5", "-scale=", Scale));
	EXPECT_EQ(Scale, 1.5f);
	EXPECT_FALSE(FParse::Value("-scale=inf", "-scale=", Scale));
	double Precise = 0.0;
	EXPECT_TRUE(FParse::Value("-x=1e-3", "-x=", Precise));
	EXPECT_EQ(Precise, 1e-3);
}

TEST(Parse, Bool)
{
	struct FCase
	{
		const char* Stream;
		std::optional<bool> Expected;
	};
	const FCase Cases[] = {
		{"-b=true", true}, {"-b=YES", true}, {"-b=On", true}, {"-b=1", true}, {"-b=2", true},
		{"-b=false", false}, {"-b=no", false}, {"-b=OFF", false}, {"-b=0", false},
		{"-b=maybe", std::nullopt}, {"-b=", std::nullopt}, {"-c=1", std::nullopt},
	};
	for (const FCase& Case : Cases)
	{
		for (const bool bInitial : {false, true})
		{
			bool bValue = bInitial;
			const bool bFound = FParse::Bool(Case.Stream, "-b=", bValue);
			EXPECT_EQ(bFound, Case.Expected.has_value()) << Case.Stream;
			EXPECT_EQ(bValue, Case.Expected.value_or(bInitial)) << Case.Stream;
		}
	}
}

TEST(Parse, Param)
{
	struct FCase
	{
		const char* Stream;
		const char* Param;
		bool bExpected;
	};
	const FCase Cases[] = {
		{"-internal", "internal", true},
		{"/internal", "internal", true},
		{"-INTERNAL", "internal", true},
		{"-a -internal -b", "internal", true},
		{"internal", "internal", false},
		{"-internals", "internal", false},
		{"-internal=1", "internal", false},
		{"-xinternal", "internal", false},
		{"x-internal", "internal", false},
		{"--internal", "internal", false},
		{"-webuiurl=\"a -internal\"", "internal", false},
		{"\"-internal\"", "internal", false},
		{"-nullrhi\t-splash", "splash", true},
		{"", "internal", false},
		{"-internal", "", false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected) << Case.Stream << " / " << Case.Param;
	}
}
