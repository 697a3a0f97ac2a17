/*
 * Quotes and splits the text that nested property values are written in, so a value holding commas
 * or parentheses survives inside a larger list. SplitList cuts a list at its top level,
 * SplitAssignment cuts one entry at its first '=', and Unquote undoes Quote. The split results are
 * views into the caller's text, which must outlive them.
 */
#include "Platform/Object/Properties/PropertyText.h"

#include <charconv>

namespace PropertyText
{
	std::string Quote(std::string_view Text)
	{
		std::string Out;
		Out.reserve(Text.size() + 2);
		Out.push_back('"');
		for (const char Character : Text)
		{
			if (Character == '"' || Character == '\\')
			{
				Out.push_back('\\');
			}
			Out.push_back(Character);
		}
		Out.push_back('"');
		return Out;
	}

	bool Unquote(std::string_view Text, std::string& Out)
	{
		Text = Trim(Text);
		if (Text.empty() || Text.front() != '"')
		{
			Out.assign(Text);
			return true;
		}
		if (Text.size() < 2 || Text.back() != '"')
		{
			return false;
		}
		Out.clear();
		for (std::size_t Index = 1; Index + 1 < Text.size(); ++Index)
		{
			if (Text[Index] == '\\')
			{
				// An escape needs a character before the closing quote. In "a\" the backslash
				// claims the last quote, so nothing closes the text.
				if (Index + 2 >= Text.size())
				{
					return false;
				}
				++Index;
			}
			else if (Text[Index] == '"')
			{
				return false;
			}
			Out.push_back(Text[Index]);
		}
		return true;
	}

	std::string_view Trim(std::string_view Text)
	{
		while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
		{
			Text.remove_suffix(1);
		}
		return Text;
	}

	bool SplitList(std::string_view Text, std::vector<std::string_view>& OutEntries)
	{
		OutEntries.clear();
		Text = Trim(Text);
		if (Text.size() < 2 || Text.front() != '(' || Text.back() != ')')
		{
			return false;
		}
		const std::string_view Inner = Text.substr(1, Text.size() - 2);
		// "()" is an empty list, not a list with one empty entry, whereas "(A,)" gives "A" and an
		// empty entry.
		if (Trim(Inner).empty())
		{
			return true;
		}
		int32_t Depth = 0;
		bool bInQuotes = false;
		std::size_t Start = 0;
		for (std::size_t Index = 0; Index < Inner.size(); ++Index)
		{
			const char Character = Inner[Index];
			if (bInQuotes)
			{
				if (Character == '\\')
				{
					// Steps over the escaped character, so \" does not end the quoted part.
					++Index;
				}
				else if (Character == '"')
				{
					bInQuotes = false;
				}
				continue;
			}
			if (Character == '"')
			{
				bInQuotes = true;
			}
			else if (Character == '(')
			{
				++Depth;
			}
			else if (Character == ')')
			{
				// Rejects "(A),(B)", which begins and ends like one list but closes its first
				// parenthesis early.
				if (--Depth < 0)
				{
					return false;
				}
			}
			else if (Character == ',' && Depth == 0)
			{
				OutEntries.push_back(Trim(Inner.substr(Start, Index - Start)));
				Start = Index + 1;
			}
		}
		if (Depth != 0 || bInQuotes)
		{
			return false;
		}
		OutEntries.push_back(Trim(Inner.substr(Start)));
		return true;
	}

	bool SplitAssignment(std::string_view Entry, std::string_view& OutName, std::string_view& OutValue)
	{
		// Only the first '=' counts: "Pos=(X=1,Y=2)" gives "Pos" and "(X=1,Y=2)".
		const std::size_t Equals = Entry.find('=');
		if (Equals == std::string_view::npos)
		{
			return false;
		}
		OutName = Trim(Entry.substr(0, Equals));
		OutValue = Trim(Entry.substr(Equals + 1));
		return true;
	}

	std::string FormatDouble(double Value)
	{
		char Buffer[64];
		// Needs at most 24 characters for a double, so the buffer cannot run out.
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return std::string(Buffer, Result.ptr);
	}

	std::string FormatFloat(float Value)
	{
		char Buffer[64];
		// Formatted as a float: widened to double, 0.1f would print as 0.10000000149011612.
		const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		return std::string(Buffer, Result.ptr);
	}
}
