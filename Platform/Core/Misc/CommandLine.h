// The process command line as one string, as the option and switch parsers read it.
#pragma once

#include <string>
#include <string_view>

class FCommandLine
{
public:
	static void Set(std::string_view NewCommandLine);
	// A copy, so that a reader never sees a half-replaced line.
	static std::string Get();

	// Joins the arguments after the program name with blanks. An argument holding a blank is
	// quoted so that it stays one token: "-name=value with blanks" becomes -name="value with blanks",
	// anything else is wrapped whole in double quotes.
	static std::string BuildFromArgV(int ArgC, const char* const* ArgV);
};
