// Text helpers shared by the properties' text forms: quoting inside lists and structs, and splitting
// "(A,B,(C,D))" at its top level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PropertyText
{
	// "text" with backslash escapes for quotes and backslashes.
	std::string Quote(std::string_view Text);
	// The inside of a quoted text; the text itself when it is not quoted. False on a broken quote.
	bool Unquote(std::string_view Text, std::string& Out);
	// The entries of "(A,B,...)", each trimmed; false unless Text is one parenthesised list. Commas
	// inside nested parentheses or quotes do not split.
	bool SplitList(std::string_view Text, std::vector<std::string_view>& OutEntries);
	// "Name=Value" into its two halves, trimmed; false without '='.
	bool SplitAssignment(std::string_view Entry, std::string_view& OutName, std::string_view& OutValue);
	std::string_view Trim(std::string_view Text);
	// The shortest decimal text that reads back as the same value.
	std::string FormatDouble(double Value);
	std::string FormatFloat(float Value);
}

class FProperty;

namespace PropertyText
{
	// The value's text as an entry of a list or struct text: quoted when it is a string kind or holds
	// characters that would split the list.
	std::string ExportEntry(const FProperty* Property, const void* Value);
	// Reads one entry written by ExportEntry.
	bool ImportEntry(const FProperty* Property, std::string_view Entry, void* Value);
}
