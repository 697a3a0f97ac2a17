/*
 * Turns a read error into debug text: one switch names the kind, and to_string appends the payload
 * field that this kind uses, if it has one.
 */
#include "CrdtLib/wefta/ReadError.h"

namespace wefta
{
	const char* read_error_name(ReadErrorKind kind)
	{
		switch (kind)
		{
		case ReadErrorKind::InvalidVarInt: return "InvalidVarInt";
		case ReadErrorKind::EndOfBuffer: return "EndOfBuffer";
		case ReadErrorKind::UnexpectedValue: return "UnexpectedValue";
		case ReadErrorKind::NotEnoughMemory: return "NotEnoughMemory";
		case ReadErrorKind::InvalidJSON: return "InvalidJSON";
		case ReadErrorKind::TypeMismatch: return "TypeMismatch";
		case ReadErrorKind::Custom: return "Custom";
		}
		// Reached only when kind holds a number outside the enumerators, which a cast can produce.
		return "Custom";
	}

	std::string ReadError::to_string() const
	{
		std::string out = read_error_name(kind);
		switch (kind)
		{
		case ReadErrorKind::InvalidVarInt:
		case ReadErrorKind::UnexpectedValue:
			break;
		// A step that wanted 4 bytes gives EndOfBuffer(4).
		case ReadErrorKind::EndOfBuffer:
			out += '(';
			out += std::to_string(wanted);
			out += ')';
			break;
		case ReadErrorKind::InvalidJSON:
		case ReadErrorKind::NotEnoughMemory:
			out += '(';
			out += text;
			out += ')';
			break;
		// These two kinds put the text in quotes, so abc becomes Custom("abc").
		case ReadErrorKind::TypeMismatch:
		case ReadErrorKind::Custom:
			out += "(\"";
			out += text;
			out += "\")";
			break;
		}
		return out;
	}
}
