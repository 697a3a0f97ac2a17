// printf-style text for the ToString forms of the math types.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Formats into a stack buffer first and, if the text and its terminator need more than 256 bytes,
// formats again into a string sized by the first pass; a formatting error gives an empty string.
__attribute__((format(printf, 1, 2))) inline std::string BFMathFormat(const char* Format, ...)
{
	char Buffer[256];
	va_list Args;
	va_start(Args, Format);
	const int Length = std::vsnprintf(Buffer, sizeof(Buffer), Format, Args);
	va_end(Args);
	if (Length < 0)
	{
		return std::string();
	}
	if (static_cast<size_t>(Length) < sizeof(Buffer))
	{
		return std::string(Buffer, static_cast<size_t>(Length));
	}
	std::string Result(static_cast<size_t>(Length) + 1, '\0');
	// The first pass consumed the argument list, so it must be started again.
	va_start(Args, Format);
	std::vsnprintf(Result.data(), Result.size(), Format, Args);
	va_end(Args);
	Result.resize(static_cast<size_t>(Length));
	return Result;
}
