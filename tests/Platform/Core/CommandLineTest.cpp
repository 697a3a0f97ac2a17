/*
 * Checks that setting the process-wide command line replaces it as a whole, and that text built
 * from argv can be parsed back by FParse.
 */
#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandLine, SetReplacesTheWholeLine)
{
	// Later tests see the same line, so it is kept and put back.
	const std::string Saved = FCommandLine::Get();
	FCommandLine::Set("-a=1 -internal");
	EXPECT_EQ(FCommandLine::Get(), "-a=1 -internal");
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), "internal"));
	FCommandLine::Set("-a=2");
	EXPECT_FALSE(FParse::Param(FCommandLine::Get(), "internal"));
	FCommandLine::Set(Saved);
}

TEST(CommandLine, BuildFromArgVKeepsEachArgumentOneToken)
{
	struct FCase
	{
		std::vector<const char*> Args;
		const char* Expected;
	};
	// The program name is dropped. With a blank after the =, only the value is quoted, so the key
	// stays readable; with the blank before it, as in "a b=c", the whole argument is.
	const FCase Cases[] = {
		{{"Brackenfold"}, ""},
		{{"Brackenfold", "-nullrhi", "-frames=3"}, "-nullrhi -frames=3"},
		{{"Brackenfold", "-webuiurl=http://a/b c", "-x"}, "-webuiurl=\"http://a/b c\" -x"},
		{{"Brackenfold", "some file.korvexal"}, "\"some file.korvexal\""},
		{{"Brackenfold", "a b=c"}, "\"a b=c\""},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FCommandLine::BuildFromArgV(static_cast<int>(Case.Args.size()), Case.Args.data()), Case.Expected);
	}

	const char* Args[] = {"Brackenfold", "-webuiurl=http://host/page with blanks", "-internal"};
	const std::string Line = FCommandLine::BuildFromArgV(3, Args);
	std::string Url;
	ASSERT_TRUE(FParse::Value(Line, "-webuiurl=", Url));
	EXPECT_EQ(Url, "http://host/page with blanks");
	EXPECT_TRUE(FParse::Param(Line, "internal"));
}
