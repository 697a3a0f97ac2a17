// The one error of every byte reader of the engine.
#pragma once

#include "CrdtLib/wefta/Result.h"

#include <cstdint>
#include <string>

namespace wefta
{
	enum class ReadErrorKind : uint8_t
	{
		InvalidVarInt,
		EndOfBuffer,
		UnexpectedValue,
		NotEnoughMemory,
		InvalidJSON,
		TypeMismatch,
		Custom,
	};

	struct ReadError
	{
		ReadErrorKind kind = ReadErrorKind::Custom;
		// EndOfBuffer: the number of bytes the failing step wanted.
		uint64_t wanted = 0;
		// InvalidJSON, TypeMismatch, Custom, NotEnoughMemory: the text of the failure.
		std::string text;

		static ReadError invalid_var_int() { return {ReadErrorKind::InvalidVarInt, 0, {}}; }
		static ReadError end_of_buffer(uint64_t wanted) { return {ReadErrorKind::EndOfBuffer, wanted, {}}; }
		static ReadError unexpected_value() { return {ReadErrorKind::UnexpectedValue, 0, {}}; }
		static ReadError invalid_json(std::string text) { return {ReadErrorKind::InvalidJSON, 0, std::move(text)}; }
		static ReadError custom(std::string text) { return {ReadErrorKind::Custom, 0, std::move(text)}; }

		bool operator==(const ReadError&) const = default;

		// The debug text: the kind's name, followed by its payload in parentheses when it has one.
		std::string to_string() const;
	};

	const char* read_error_name(ReadErrorKind kind);

	template <class T>
	using ReadResult = Result<T, ReadError>;
}
