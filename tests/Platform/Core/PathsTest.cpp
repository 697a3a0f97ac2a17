#include "Platform/Core/String/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, SplitsAtEitherSeparator)
{
	const struct
	{
		const char* Path;
		const char* CleanFilename;
		const char* Directory;
		const char* BaseFilename;
		const char* Extension;
	} Cases[] = {
		{"C:\\Users\\me\\Plan.korvexal", "Plan.korvexal", "C:\\Users\\me", "Plan", "korvexal"},
		{"/home/me/Plan.korvexal", "Plan.korvexal", "/home/me", "Plan", "korvexal"},
		{"a/b\\c.d.e", "c.d.e", "a/b", "c.d", "e"},
		{"a\\b/c", "c", "a\\b", "c", ""},
		{"NoSeparator.txt", "NoSeparator.txt", "", "NoSeparator", "txt"},
		{"dir.with.dots/file", "file", "dir.with.dots", "file", ""},
		{"trailing/", "", "trailing", "", ""},
		{"", "", "", "", ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path), Case.CleanFilename);
		EXPECT_EQ(FPaths::GetPath(Case.Path), Case.Directory);
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path), Case.BaseFilename);
		EXPECT_EQ(FPaths::GetExtension(Case.Path), Case.Extension);
	}
	EXPECT_EQ(FPaths::GetExtension("Plan.korvexal", true), ".korvexal");
}
