#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace kor_crdt
{
// A NUL-terminated copy that crosses the C interface; freed with `free_c_string`. Text that
// holds a NUL itself is cut there: the caller could not read past it anyway.
inline char* copy_c_string(std::string_view Text)
{
	const std::size_t Length = std::min(Text.size(), Text.find('\0'));
	char* Copy = new char[Length + 1];
	std::memcpy(Copy, Text.data(), Length);
	Copy[Length] = '\0';
	return Copy;
}

inline void free_c_string(const char* Text)
{
	delete[] Text;
}
}
