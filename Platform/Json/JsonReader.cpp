/*
 * Parses JSON text by recursive descent into FJsonValue trees. One cursor moves through the text:
 * ParseValue looks at the next character and hands over to the method for that kind, and arrays
 * and objects call back into it. A method that fails records the reason and offset and returns
 * null or false, which unwinds the whole parse, and ParseDocument turns the outcome into a result.
 * Big arrays near the top may instead be cut into elements that separate parsers read in parallel;
 * if anything does not fit, the same array is read again in order.
 */
#include "Platform/Json/JsonReader.h"

#include "Platform/Json/JsonNumberText.h"
#include "Platform/Core/String/Utf8.h"
#include "Platform/Tasks/ParallelFor.h"

#include <atomic>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Good for one parse. It points into the caller's text, which must stay alive until the parse
// ends. Each null or false from a parse method comes with a recorded error, except from
// ParseElementsSideBySide, where null only means the array is to be read in order.
class FJsonParser
{
public:
	FJsonParser(std::string_view Text, int32 InMaxDepth)
		: Begin(Text.data()), Cursor(Text.data()), End(Text.data() + Text.size()), MaxDepth(InMaxDepth)
	{
	}

	TJsonReadResult<FJsonValue> ParseDocument()
	{
		// Skips a UTF-8 byte order mark. Offsets still count from Begin, so a fault right after
		// the mark is reported at byte 3.
		if (End - Cursor >= 3 && static_cast<uint8>(Cursor[0]) == 0xEF && static_cast<uint8>(Cursor[1]) == 0xBB &&
			static_cast<uint8>(Cursor[2]) == 0xBF)
		{
			Cursor += 3;
		}
		std::shared_ptr<FJsonValue> Value = ParseValue(0);
		if (Value)
		{
			SkipBlanks();
			if (Cursor != End)
			{
				Fail(EJsonReadError::TrailingCharacters);
			}
		}
		// Error decides, not Value: with trailing characters a value was read and is still
		// dropped.
		if (Error.Code != EJsonReadError::None)
		{
			return TJsonReadResult<FJsonValue>(Error);
		}
		return TJsonReadResult<FJsonValue>(std::move(Value));
	}

private:
	// Returning nullptr lets methods that yield a pointer fail in a single return statement.
	std::nullptr_t Fail(EJsonReadError Code)
	{
		return FailAt(Code, Cursor);
	}

	// Only the first failure is kept, so callers that fail while unwinding cannot hide the
	// original cause.
	std::nullptr_t FailAt(EJsonReadError Code, const char* At)
	{
		if (Error.Code == EJsonReadError::None)
		{
			Error.Code = Code;
			Error.Offset = static_cast<SIZE_T>(At - Begin);
		}
		return nullptr;
	}

	void SkipBlanks()
	{
		while (Cursor != End && (*Cursor == ' ' || *Cursor == '\n' || *Cursor == '\r' || *Cursor == '\t'))
		{
			++Cursor;
		}
	}

	// Depth is the number of arrays and objects already open around this value. Only those two
	// kinds are checked against MaxDepth, so with a limit of 0 a bare number is accepted and "["
	// is TooDeep.
	std::shared_ptr<FJsonValue> ParseValue(int32 Depth)
	{
		SkipBlanks();
		if (Cursor == End)
		{
			return Fail(EJsonReadError::UnexpectedEnd);
		}
		switch (*Cursor)
		{
		case '{':
			return ParseObject(Depth + 1);
		case '[':
			return ParseArray(Depth + 1);
		case '"':
		{
			std::string Text;
			if (!ParseString(Text))
			{
				return nullptr;
			}
			return std::make_shared<FJsonValueString>(std::move(Text));
		}
		case 't':
			return ParseLiteral("true") ? std::make_shared<FJsonValueBoolean>(true) : nullptr;
		case 'f':
			return ParseLiteral("false") ? std::make_shared<FJsonValueBoolean>(false) : nullptr;
		case 'n':
			return ParseLiteral("null") ? std::make_shared<FJsonValueNull>() : nullptr;
		default:
			if (*Cursor == '-' || (*Cursor >= '0' && *Cursor <= '9'))
			{
				return ParseNumber();
			}
			return Fail(EJsonReadError::UnexpectedCharacter);
		}
	}

	// What follows the word is left to the caller: "truex" reads true, then fails at the 'x'.
	// "tru" gives UnexpectedEnd and "trux" gives InvalidLiteral at byte 3.
	bool ParseLiteral(std::string_view Literal)
	{
		for (char Expected : Literal)
		{
			if (Cursor == End)
			{
				Fail(EJsonReadError::UnexpectedEnd);
				return false;
			}
			if (*Cursor != Expected)
			{
				Fail(EJsonReadError::InvalidLiteral);
				return false;
			}
			++Cursor;
		}
		return true;
	}

	bool IsDigitAt(const char* At) const { return At != End && *At >= '0' && *At <= '9'; }

	// Walks the number by the JSON grammar first, because TryConvertJsonLiteral expects text that
	// was already checked. Text that stops where a digit is due is UnexpectedEnd; another
	// character there is InvalidNumber.
	std::shared_ptr<FJsonValue> ParseNumber()
	{
		const char* Start = Cursor;
		if (*Cursor == '-')
		{
			++Cursor;
		}
		if (!IsDigitAt(Cursor))
		{
			return Cursor == End ? Fail(EJsonReadError::UnexpectedEnd) : Fail(EJsonReadError::InvalidNumber);
		}
		// A leading zero stands alone. In "012" the number ends after the 0, and the document
		// fails with TrailingCharacters at byte 1.
		if (*Cursor == '0')
		{
			++Cursor;
		}
		else
		{
			while (IsDigitAt(Cursor))
			{
				++Cursor;
			}
		}
		if (Cursor != End && *Cursor == '.')
		{
			++Cursor;
			if (!IsDigitAt(Cursor))
			{
				return Cursor == End ? Fail(EJsonReadError::UnexpectedEnd) : Fail(EJsonReadError::InvalidNumber);
			}
			while (IsDigitAt(Cursor))
			{
				++Cursor;
			}
		}
		if (Cursor != End && (*Cursor == 'e' || *Cursor == 'E'))
		{
			++Cursor;
			if (Cursor != End && (*Cursor == '+' || *Cursor == '-'))
			{
				++Cursor;
			}
			if (!IsDigitAt(Cursor))
			{
				return Cursor == End ? Fail(EJsonReadError::UnexpectedEnd) : Fail(EJsonReadError::InvalidNumber);
			}
			while (IsDigitAt(Cursor))
			{
				++Cursor;
			}
		}
		double Value = 0.0;
		if (!FJsonNumberText::TryConvertJsonLiteral(std::string_view(Start, static_cast<SIZE_T>(Cursor - Start)), Value))
		{
			// The cursor is already past the number, so the fault is placed at its first
			// character.
			return FailAt(EJsonReadError::NumberOutOfRange, Start);
		}
		return std::make_shared<FJsonValueNumber>(Value);
	}

	bool ParseHex4(uint32& OutUnit)
	{
		uint32 Unit = 0;
		for (int32 Digit = 0; Digit < 4; ++Digit)
		{
			if (Cursor == End)
			{
				Fail(EJsonReadError::UnexpectedEnd);
				return false;
			}
			const char Character = *Cursor;
			uint32 Nibble = 0;
			if (Character >= '0' && Character <= '9')
			{
				Nibble = static_cast<uint32>(Character - '0');
			}
			else if (Character >= 'a' && Character <= 'f')
			{
				Nibble = static_cast<uint32>(Character - 'a' + 10);
			}
			else if (Character >= 'A' && Character <= 'F')
			{
				Nibble = static_cast<uint32>(Character - 'A' + 10);
			}
			else
			{
				Fail(EJsonReadError::InvalidUnicodeEscape);
				return false;
			}
			Unit = (Unit << 4) | Nibble;
			++Cursor;
		}
		OutUnit = Unit;
		return true;
	}

	// Cursor is on the backslash.
	bool ParseEscape(std::string& Out)
	{
		// Kept because the cursor has moved on by the time an unknown escape or lone surrogate is
		// noticed; those errors point at the backslash.
		const char* EscapeStart = Cursor;
		++Cursor;
		if (Cursor == End)
		{
			Fail(EJsonReadError::UnexpectedEnd);
			return false;
		}
		const char Kind = *Cursor++;
		switch (Kind)
		{
		case '"':
			Out += '"';
			return true;
		case '\\':
			Out += '\\';
			return true;
		case '/':
			Out += '/';
			return true;
		case 'b':
			Out += '\b';
			return true;
		case 'f':
			Out += '\f';
			return true;
		case 'n':
			Out += '\n';
			return true;
		case 'r':
			Out += '\r';
			return true;
		case 't':
			Out += '\t';
			return true;
		case 'u':
			break;
		default:
			FailAt(EJsonReadError::InvalidEscape, EscapeStart);
			return false;
		}
		uint32 Unit = 0;
		if (!ParseHex4(Unit))
		{
			return false;
		}
		// A low surrogate is valid only as the second half of a pair, which is consumed further
		// down.
		if (Unit >= 0xDC00 && Unit <= 0xDFFF)
		{
			FailAt(EJsonReadError::LoneSurrogate, EscapeStart);
			return false;
		}
		if (Unit >= 0xD800 && Unit <= 0xDBFF)
		{
			// Text that ends right after a high surrogate is UnexpectedEnd, since the other half
			// might have followed; a different character proves it lone. The length check comes
			// before Cursor[1] is read.
			if (Cursor != End && *Cursor != '\\')
			{
				FailAt(EJsonReadError::LoneSurrogate, EscapeStart);
				return false;
			}
			if (End - Cursor < 2)
			{
				Fail(EJsonReadError::UnexpectedEnd);
				return false;
			}
			if (Cursor[1] != 'u')
			{
				FailAt(EJsonReadError::LoneSurrogate, EscapeStart);
				return false;
			}
			Cursor += 2;
			uint32 Low = 0;
			if (!ParseHex4(Low))
			{
				return false;
			}
			if (Low < 0xDC00 || Low > 0xDFFF)
			{
				FailAt(EJsonReadError::LoneSurrogate, EscapeStart);
				return false;
			}
			// Joins the ten payload bits of each half: D83D and DE00 give 0x10000 + 0xF400 + 0x200
			// = 0x1F600.
			Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00);
		}
		FUtf8::Append(Out, Unit);
		return true;
	}

	// Cursor is on the opening quote.
	bool ParseString(std::string& Out)
	{
		++Cursor;
		for (;;)
		{
			// Plain ASCII is copied a run at a time. The run stops at a quote, a backslash, a
			// control character or the first byte of a longer UTF-8 sequence, and the code below
			// deals with that one byte or sequence before the next run. The bytes are compared
			// unsigned, as a signed char would put those from 0x80 up below 0x20.
			const char* Run = Cursor;
			while (Cursor != End)
			{
				const uint8 Byte = static_cast<uint8>(*Cursor);
				if (Byte == '"' || Byte == '\\' || Byte < 0x20 || Byte >= 0x80)
				{
					break;
				}
				++Cursor;
			}
			Out.append(Run, Cursor);
			if (Cursor == End)
			{
				Fail(EJsonReadError::UnexpectedEnd);
				return false;
			}
			const uint8 Byte = static_cast<uint8>(*Cursor);
			if (Byte == '"')
			{
				++Cursor;
				return true;
			}
			if (Byte == '\\')
			{
				if (!ParseEscape(Out))
				{
					return false;
				}
			}
			else if (Byte < 0x20)
			{
				Fail(EJsonReadError::ControlCharacterInString);
				return false;
			}
			else
			{
				// A length of 0 means the bytes here form no valid sequence. The cursor has not
				// moved, so the error points at the first of them.
				const SIZE_T Length = FUtf8::WellFormedLength(Cursor, End);
				if (Length == 0)
				{
					Fail(EJsonReadError::InvalidUtf8);
					return false;
				}
				Out.append(Cursor, Length);
				Cursor += Length;
			}
		}
	}

	// Depth counts this array too. The limit is tested while the cursor is still on the bracket,
	// so TooDeep points there, and it also bounds the recursion.
	std::shared_ptr<FJsonValue> ParseArray(int32 Depth)
	{
		if (Depth > MaxDepth)
		{
			return Fail(EJsonReadError::TooDeep);
		}
		++Cursor;
		SkipBlanks();
		if (Cursor != End && *Cursor == ']')
		{
			++Cursor;
			return std::make_shared<FJsonValueArray>(FJsonValueArrayType());
		}
		if (bSideBySide && Depth <= MostSideBySideDepth && End - Cursor >= SideBySideFromBytes)
		{
			// On null the cursor is still at the first element and no error has been recorded, so
			// the loop below can start as if nothing had been tried.
			if (std::shared_ptr<FJsonValue> Array = ParseElementsSideBySide(Depth))
			{
				return Array;
			}
		}
		// The elements gather on the parser's stack (nested arrays above them), so each array is
		// allocated once at its final size.
		const std::size_t First = PendingElements.size();
		for (;;)
		{
			std::shared_ptr<FJsonValue> Element = ParseValue(Depth);
			if (!Element)
			{
				return nullptr;
			}
			PendingElements.push_back(std::move(Element));
			SkipBlanks();
			if (Cursor == End)
			{
				return Fail(EJsonReadError::UnexpectedEnd);
			}
			if (*Cursor == ']')
			{
				++Cursor;
				// Takes just this array's part of the stack. For [1,[2,3]] the inner array starts
				// at 1, moves out 2 and 3 and cuts the stack back to one entry; the outer one then
				// pushes the inner array as its second element.
				FJsonValueArrayType Elements(std::make_move_iterator(PendingElements.begin() + static_cast<std::ptrdiff_t>(First)),
					std::make_move_iterator(PendingElements.end()));
				PendingElements.resize(First);
				return std::make_shared<FJsonValueArray>(std::move(Elements));
			}
			if (*Cursor != ',')
			{
				return Fail(EJsonReadError::UnexpectedCharacter);
			}
			// After a comma a value must follow, so "[1,]" fails with UnexpectedCharacter at byte
			// 3.
			++Cursor;
		}
	}

	// Reads key, colon and value in turns. As in arrays, a comma must be followed by another
	// entry, because the loop then insists on a quote.
	std::shared_ptr<FJsonValue> ParseObject(int32 Depth)
	{
		if (Depth > MaxDepth)
		{
			return Fail(EJsonReadError::TooDeep);
		}
		++Cursor;
		std::shared_ptr<FJsonObject> Object = std::make_shared<FJsonObject>();
		SkipBlanks();
		if (Cursor != End && *Cursor == '}')
		{
			++Cursor;
			return std::make_shared<FJsonValueObject>(std::move(Object));
		}
		for (;;)
		{
			SkipBlanks();
			if (Cursor == End)
			{
				return Fail(EJsonReadError::UnexpectedEnd);
			}
			if (*Cursor != '"')
			{
				return Fail(EJsonReadError::UnexpectedCharacter);
			}
			std::string Key;
			if (!ParseString(Key))
			{
				return nullptr;
			}
			SkipBlanks();
			if (Cursor == End)
			{
				return Fail(EJsonReadError::UnexpectedEnd);
			}
			if (*Cursor != ':')
			{
				return Fail(EJsonReadError::UnexpectedCharacter);
			}
			++Cursor;
			std::shared_ptr<FJsonValue> Value = ParseValue(Depth);
			if (!Value)
			{
				return nullptr;
			}
			// Repeated keys are no error. Names match regardless of ASCII case, so {"a":1,"A":2}
			// ends up with one field, spelled "A", holding 2.
			Object->SetField(std::move(Key), std::move(Value));
			SkipBlanks();
			if (Cursor == End)
			{
				return Fail(EJsonReadError::UnexpectedEnd);
			}
			if (*Cursor == '}')
			{
				++Cursor;
				return std::make_shared<FJsonValueObject>(std::move(Object));
			}
			if (*Cursor != ',')
			{
				return Fail(EJsonReadError::UnexpectedCharacter);
			}
			++Cursor;
		}
	}

	// A large array near the top (a document's list of entries) has its elements read side by side.
	// Its elements are found first by their brackets and quotes alone; each is then read on its own
	// and must end where it was found to. Anything else (an element that fails, a text that does not
	// split cleanly) leaves the array to the reading in order, which names the first fault as always.
	static constexpr int32 MostSideBySideDepth = 2;
	// Compared with the text left after the cursor, not with the array's own length, which is
	// unknown at that point. A short array early in a long text therefore passes this test and is
	// turned down later by its element count.
	static constexpr std::ptrdiff_t SideBySideFromBytes = 64 * 1024;
	static constexpr std::size_t SideBySideFromElements = 64;

	// An element of an array read side by side: a parser of the same text starting at the element.
	FJsonParser(const char* InBegin, const char* InCursor, const char* InEnd, int32 InMaxDepth)
		: Begin(InBegin), Cursor(InCursor), End(InEnd), MaxDepth(InMaxDepth), bSideBySide(false)
	{
	}

	// Works on a pointer of its own, so looking ahead leaves the cursor alone.
	const char* SkipBlanksFrom(const char* At) const
	{
		while (At != End && (*At == ' ' || *At == '\n' || *At == '\r' || *At == '\t'))
		{
			++At;
		}
		return At;
	}

	// Past the string starting at At (its opening quote), by its quotes and escapes alone; null at the end.
	const char* SkipStringFrom(const char* At) const
	{
		++At;
		for (;;)
		{
			while (At != End && *At != '"' && *At != '\\')
			{
				++At;
			}
			if (At == End)
			{
				return nullptr;
			}
			if (*At == '"')
			{
				return At + 1;
			}
			if (End - At < 2)
			{
				return nullptr;
			}
			At += 2;
		}
	}

	// Past the value starting at At, by brackets and quotes alone; null when the text ends first.
	const char* SkipValueFrom(const char* At) const
	{
		// At must not be End. Bracket kinds are not told apart, so "[}" counts as closed; the real
		// parse of the element rejects it.
		if (*At == '"')
		{
			return SkipStringFrom(At);
		}
		if (*At != '{' && *At != '[')
		{
			// A bare word or number runs to the next delimiter. In "[1,,2]" the second element
			// comes out empty, and parsing it then fails on the comma.
			while (At != End && *At != ',' && *At != ']' && *At != '}' && *At != ' ' && *At != '\n' && *At != '\r' && *At != '\t')
			{
				++At;
			}
			return At == End ? nullptr : At;
		}
		int32 Open = 0;
		while (At != End)
		{
			const char Character = *At;
			if (Character == '"')
			{
				At = SkipStringFrom(At);
				if (At == nullptr)
				{
					return nullptr;
				}
				continue;
			}
			if (Character == '{' || Character == '[')
			{
				++Open;
			}
			else if ((Character == '}' || Character == ']') && --Open == 0)
			{
				return At + 1;
			}
			++At;
		}
		return nullptr;
	}

	// The array whose first element starts at the cursor, or null (the cursor unmoved) when it is
	// left to the reading in order.
	std::shared_ptr<FJsonValue> ParseElementsSideBySide(int32 Depth)
	{
		// Start and end of each element. This pass only splits the text and checks no element.
		std::vector<std::pair<const char*, const char*>> Spans;
		const char* At = Cursor;
		for (;;)
		{
			const char* ValueEnd = At != End ? SkipValueFrom(At) : nullptr;
			if (ValueEnd == nullptr)
			{
				return nullptr;
			}
			Spans.emplace_back(At, ValueEnd);
			At = SkipBlanksFrom(ValueEnd);
			if (At == End)
			{
				return nullptr;
			}
			if (*At == ']')
			{
				break;
			}
			if (*At != ',')
			{
				return nullptr;
			}
			At = SkipBlanksFrom(At + 1);
		}
		if (Spans.size() < SideBySideFromElements)
		{
			return nullptr;
		}
		// Sized in advance, so each task writes to its own slot: order is kept and no lock is
		// needed.
		FJsonValueArrayType Elements(Spans.size());
		std::atomic<bool> bFailed = false;
		ParallelFor("ParallelFor Task", static_cast<int32>(Spans.size()), 4, [&](int32 Index) {
			// Only a shortcut to skip work once the outcome is settled; missing a fresh failure
			// here costs time but changes nothing.
			if (bFailed.load(std::memory_order_relaxed))
			{
				return;
			}
			const std::pair<const char*, const char*>& Span = Spans[static_cast<std::size_t>(Index)];
			// Gets the end of the whole text, not of the element, so a value that runs past its
			// span shows up in the cursor comparison. Depth is passed as in the reading in order,
			// so the nesting limit falls in the same place.
			FJsonParser Element(Begin, Span.first, End, MaxDepth);
			std::shared_ptr<FJsonValue> Value = Element.ParseValue(Depth);
			// The end matters as well as the value: for "12x" the number stops at the 'x', short
			// of the span's end.
			if (Value == nullptr || Element.Cursor != Span.second)
			{
				bFailed.store(true, std::memory_order_relaxed);
				return;
			}
			Elements[static_cast<std::size_t>(Index)] = std::move(Value);
		});
		// The element parsers' own errors are dropped. Tasks may fail in any order, and reading
		// again in order finds the earliest fault. This needs ParallelFor to have finished all its
		// tasks.
		if (bFailed.load())
		{
			return nullptr;
		}
		Cursor = At + 1;
		return std::make_shared<FJsonValueArray>(std::move(Elements));
	}

	// Start of the whole text, in element parsers too; used only to compute offsets.
	const char* Begin;
	const char* Cursor;
	const char* End;
	int32 MaxDepth;
	// False in element parsers, so a parallel read does not start another inside itself.
	bool bSideBySide = true;
	FJsonReadError Error;
	// Shared by all nested arrays of this parser, each owning the entries from its First upwards.
	// A failed parse may leave entries behind, since nothing reads them afterwards.
	FJsonValueArrayType PendingElements;
};
} // namespace

TJsonReadResult<FJsonValue> FJsonReader::ReadValue(std::string_view Text, int32 MaxDepth)
{
	return FJsonParser(Text, MaxDepth).ParseDocument();
}

// Accepts the same texts as ReadValue, then requires an object at the top. A wrong kind is
// reported at offset 0, even if blanks or a byte order mark come before the value.
TJsonReadResult<FJsonObject> FJsonReader::ReadObject(std::string_view Text, int32 MaxDepth)
{
	TJsonReadResult<FJsonValue> Result = ReadValue(Text, MaxDepth);
	if (!Result)
	{
		return TJsonReadResult<FJsonObject>(Result.GetError());
	}
	std::shared_ptr<FJsonObject> Object;
	if (!Result.GetValue()->TryGetObject(Object))
	{
		return TJsonReadResult<FJsonObject>(FJsonReadError{EJsonReadError::NotAnObject, 0});
	}
	return TJsonReadResult<FJsonObject>(std::move(Object));
}

const char* LexToString(EJsonReadError Error)
{
	switch (Error)
	{
	case EJsonReadError::None:
		return "no error";
	case EJsonReadError::UnexpectedEnd:
		return "unexpected end of text";
	case EJsonReadError::UnexpectedCharacter:
		return "unexpected character";
	case EJsonReadError::InvalidLiteral:
		return "invalid literal";
	case EJsonReadError::InvalidNumber:
		return "invalid number";
	case EJsonReadError::NumberOutOfRange:
		return "number out of range";
	case EJsonReadError::InvalidEscape:
		return "invalid escape";
	case EJsonReadError::InvalidUnicodeEscape:
		return "invalid unicode escape";
	case EJsonReadError::LoneSurrogate:
		return "lone surrogate escape";
	case EJsonReadError::ControlCharacterInString:
		return "control character in string";
	case EJsonReadError::InvalidUtf8:
		return "invalid UTF-8";
	case EJsonReadError::TooDeep:
		return "nesting too deep";
	case EJsonReadError::TrailingCharacters:
		return "trailing characters";
	case EJsonReadError::NotAnObject:
		return "not an object";
	case EJsonReadError::NotAnArray:
		return "not an array";
	}
	// Reached only by a value that is not one of the enumerators.
	return "unknown error";
}

// For "[1,]" this gives "unexpected character at byte 3".
std::string FJsonReadError::ToString() const
{
	return std::string(LexToString(Code)) + " at byte " + std::to_string(Offset);
}
