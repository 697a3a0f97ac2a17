// What the JSON reader gives back: the value read, or the named reason and byte offset at
// which the text stopped being acceptable.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <memory>
#include <string>
#include <utility>

enum class EJsonReadError : uint8
{
	None,
	UnexpectedEnd,
	UnexpectedCharacter,
	InvalidLiteral,
	InvalidNumber,
	NumberOutOfRange,
	InvalidEscape,
	InvalidUnicodeEscape,
	LoneSurrogate,
	ControlCharacterInString,
	InvalidUtf8,
	TooDeep,
	TrailingCharacters,
	NotAnObject,
	NotAnArray,
};

const char* LexToString(EJsonReadError Error);

struct FJsonReadError
{
	EJsonReadError Code = EJsonReadError::None;
	SIZE_T Offset = 0;

	// "<reason> at byte <offset>".
	std::string ToString() const;
};

template <typename T>
class TJsonReadResult
{
public:
	explicit TJsonReadResult(std::shared_ptr<T> InValue) : Value(std::move(InValue)) {}
	explicit TJsonReadResult(FJsonReadError InError) : Error(InError) {}

	bool IsOk() const { return Error.Code == EJsonReadError::None; }
	explicit operator bool() const { return IsOk(); }

	// Null unless IsOk().
	const std::shared_ptr<T>& GetValue() const { return Value; }
	const FJsonReadError& GetError() const { return Error; }

private:
	std::shared_ptr<T> Value;
	FJsonReadError Error;
};
