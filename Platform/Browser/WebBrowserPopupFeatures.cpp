/*
 * Reads a comma-separated feature list into a struct that starts with the defaults. Each entry is
 * split at its first "=", both halves are trimmed and lowercased, and the name picks the field to
 * set; unknown names are skipped. When a field is named twice, the later entry wins.
 */
#include "Platform/Browser/WebBrowserPopupFeatures.h"

#include <cctype>
#include <charconv>
#include <string>

namespace
{
	std::string Trimmed(std::string_view Text)
	{
		while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.front())))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.back())))
		{
			Text.remove_suffix(1);
		}
		std::string Out(Text);
		for (char& C : Out)
		{
			C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
		}
		return Out;
	}

	// The whole text must be a number that fits: "300" gives 300, while "300px", an empty text or
	// an overflow gives nothing.
	std::optional<int32> Number(const std::string& Text)
	{
		int32 Value = 0;
		const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
		if (Error != std::errc() || End != Text.data() + Text.size())
		{
			return std::nullopt;
		}
		return Value;
	}
} // namespace

FWebBrowserPopupFeatures FWebBrowserPopupFeatures::Parse(std::string_view Features)
{
	FWebBrowserPopupFeatures Out;
	while (!Features.empty())
	{
		const size_t Comma = Features.find(',');
		const std::string_view Entry = Features.substr(0, Comma);
		// Drops the entry just taken; after the last comma nothing remains and the loop ends.
		Features = Comma == std::string_view::npos ? std::string_view() : Features.substr(Comma + 1);
		const size_t Equals = Entry.find('=');
		const std::string Name = Trimmed(Entry.substr(0, Equals));
		const std::string Value = Equals == std::string_view::npos ? std::string() : Trimmed(Entry.substr(Equals + 1));
		// "toolbar" alone is on, but "toolbar=" is off, because its "=" is there and its value is
		// empty.
		const bool bOn = Equals == std::string_view::npos || Value == "yes" || Value == "1" || Value == "true";
		// Both names set the same field, and an unreadable later value empties it again.
		if (Name == "left" || Name == "screenx")
		{
			Out.X = Number(Value);
		}
		else if (Name == "top" || Name == "screeny")
		{
			Out.Y = Number(Value);
		}
		else if (Name == "width")
		{
			Out.Width = Number(Value);
		}
		else if (Name == "height")
		{
			Out.Height = Number(Value);
		}
		else if (Name == "resizable")
		{
			Out.bResizable = bOn;
		}
		else if (Name == "fullscreen")
		{
			Out.bFullscreen = bOn;
		}
		else if (Name == "toolbar")
		{
			Out.bToolBarVisible = bOn;
		}
		else if (Name == "location")
		{
			Out.bLocationBarVisible = bOn;
		}
	}
	return Out;
}
