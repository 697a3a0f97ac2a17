// The clipboard's text form: one JSON object {"schemaVersion", "owner", "selection", "copiedLines"},
// written in that order and read by member name. The reader treats the text as outside input.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Data/Structures/BFClipboardContent.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace BFClipboardText
{
	// Larger texts are refused unread.
	inline constexpr size_t MaxTextBytes = size_t{64} * 1024 * 1024;
	// A text whose lines hold more nodes than this in all is refused.
	inline constexpr int64 MaxNodes = 1000000;

	// The owner as 32 upper-case hexadecimal digits; lines and keys in their JSON forms.
	std::string Write(const FBFClipboardContent& Content);

	// False, with the reason in OutRefusal, when the text cannot be pasted: it is too large, not a
	// JSON object, of another schema version (letter case aside), without a GUID "owner", without
	// the two arrays, or when any line has an unknown role, a coordinate that is not finite or too
	// many nodes, or an entry is not an object of its array's type. Nothing is taken then.
	bool Read(std::string_view Text, FBFClipboardContent& OutContent, std::string& OutRefusal);
}
