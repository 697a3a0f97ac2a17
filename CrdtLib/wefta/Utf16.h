// UTF-16 lengths and cut positions of UTF-8 text. Item lengths count UTF-16 code units; text from
// peers is not validated, so every step here takes any bytes: a byte that starts no well-formed
// sequence counts as one character of one unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace wefta::utf16
{
	struct CharSpan
	{
		uint32_t bytes;
		uint32_t units;
	};

	// The character starting at byte `pos` (pos < text.size()).
	inline CharSpan char_at(std::string_view text, size_t pos)
	{
		const unsigned char c = static_cast<unsigned char>(text[pos]);
		uint32_t n = 1;
		uint32_t units = 1;
		if (c >= 0xF0 && c <= 0xF7)
		{
			n = 4;
			units = 2;
		}
		else if (c >= 0xE0)
		{
			n = c <= 0xEF ? 3 : 1;
		}
		else if (c >= 0xC0)
		{
			n = 2;
		}
		const size_t left = text.size() - pos;
		if (n > left)
		{
			return {1, 1};
		}
		for (uint32_t i = 1; i < n; ++i)
		{
			if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
			{
				return {1, 1};
			}
		}
		return {n, units};
	}

	inline bool is_ascii(std::string_view text)
	{
		for (char c : text)
		{
			if (static_cast<unsigned char>(c) >= 0x80)
			{
				return false;
			}
		}
		return true;
	}

	inline uint32_t length(std::string_view text)
	{
		uint32_t units = 0;
		size_t pos = 0;
		while (pos < text.size())
		{
			if (static_cast<unsigned char>(text[pos]) < 0x80)
			{
				++units;
				++pos;
				continue;
			}
			const CharSpan c = char_at(text, pos);
			units += c.units;
			pos += c.bytes;
		}
		return units;
	}

	// Number of characters (Unicode scalar values) in the text.
	inline uint32_t char_count(std::string_view text)
	{
		uint32_t count = 0;
		for (size_t pos = 0; pos < text.size(); pos += char_at(text, pos).bytes)
		{
			++count;
		}
		return count;
	}

	struct Cut
	{
		size_t byte = 0;
		// The cut falls between the two units of a character at `byte`.
		bool inside_pair = false;
	};

	// The byte position of UTF-16 offset `offset`; an offset at or beyond the end cuts at the end.
	inline Cut find_cut(std::string_view text, uint32_t offset)
	{
		size_t pos = 0;
		uint32_t units = 0;
		while (pos < text.size() && units < offset)
		{
			const CharSpan c = char_at(text, pos);
			if (units + c.units > offset)
			{
				return {pos, true};
			}
			units += c.units;
			pos += c.bytes;
		}
		return {pos, false};
	}

	// Splits the text at a UTF-16 offset. A cut between the two units of one character turns that
	// character into U+FFFD on both sides, so the halves keep the lengths offset and length - offset.
	inline std::pair<std::string, std::string> split(std::string_view text, uint32_t offset)
	{
		const Cut cut = find_cut(text, offset);
		if (!cut.inside_pair)
		{
			return {std::string(text.substr(0, cut.byte)), std::string(text.substr(cut.byte))};
		}
		static constexpr std::string_view replacement = "\xEF\xBF\xBD";
		const size_t after = cut.byte + char_at(text, cut.byte).bytes;
		std::string left(text.substr(0, cut.byte));
		left += replacement;
		std::string right(replacement);
		right += text.substr(after);
		return {std::move(left), std::move(right)};
	}

	// The UTF-16 units of the first `byte_count` bytes; a count that ends inside a character
	// takes the whole character.
	inline uint32_t units_of_bytes(std::string_view text, uint32_t byte_count)
	{
		size_t pos = 0;
		uint32_t units = 0;
		while (pos < text.size() && pos < byte_count)
		{
			const CharSpan c = char_at(text, pos);
			units += c.units;
			pos += c.bytes;
		}
		return units;
	}

	// The bytes of the first `unit_count` UTF-16 units (a cut inside a pair takes the whole pair).
	inline uint32_t bytes_of_units(std::string_view text, uint32_t unit_count)
	{
		size_t pos = 0;
		uint32_t units = 0;
		while (pos < text.size() && units < unit_count)
		{
			const CharSpan c = char_at(text, pos);
			units += c.units;
			pos += c.bytes;
		}
		return static_cast<uint32_t>(pos);
	}
}
