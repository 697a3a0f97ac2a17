/*
 * Appends compact JSON text for a value, object or array to a caller's string. WriteValue,
 * WriteObject and WriteArray note the string's size, run the recursive Append functions and cut
 * the string back if one fails, so text already there survives and no partial output is left.
 * AppendValue passes containers on one level deeper; the container functions check that depth and
 * call back into AppendValue for their contents.
 */
#include "Platform/Json/JsonWriter.h"

#include "Platform/Json/JsonNumberText.h"
#include "Platform/Core/String/Utf8.h"

namespace
{
constexpr char HexDigits[] = "0123456789abcdef";
constexpr char ReplacementCharacter[] = "\xEF\xBF\xBD";

// Restores Out to its size at construction unless told the write succeeded.
class FRollback
{
public:
	explicit FRollback(std::string& InOut) : Out(InOut), Size(InOut.size()) {}
	// The cut happens here and not in a destructor, so a write's result must be passed through
	// Finish.
	bool Finish(bool bSucceeded)
	{
		if (!bSucceeded)
		{
			Out.resize(Size);
		}
		return bSucceeded;
	}

private:
	std::string& Out;
	SIZE_T Size;
};
} // namespace

bool FJsonWriter::WriteValue(const FJsonValue& Value, std::string& Out, int32 MaxDepth)
{
	FRollback Rollback(Out);
	// Starts at depth 0 because AppendValue adds one for a container. A top-level array is thus
	// depth 1, the same as when WriteArray passes 1 itself.
	return Rollback.Finish(AppendValue(Value, Out, 0, MaxDepth));
}

bool FJsonWriter::WriteObject(const FJsonObject& Object, std::string& Out, int32 MaxDepth)
{
	FRollback Rollback(Out);
	return Rollback.Finish(AppendObject(Object, Out, 1, MaxDepth));
}

bool FJsonWriter::WriteArray(const FJsonValueArrayType& Array, std::string& Out, int32 MaxDepth)
{
	FRollback Rollback(Out);
	return Rollback.Finish(AppendArray(Array, Out, 1, MaxDepth));
}

void FJsonWriter::WriteString(std::string_view Text, std::string& Out)
{
	Out += '"';
	const char* Cursor = Text.data();
	const char* const End = Cursor + Text.size();
	while (Cursor != End)
	{
		const char* Run = Cursor;
		while (Cursor != End)
		{
			// Unsigned, so that bytes from 0x80 up do not compare as negative and pass for control
			// characters.
			const uint8 Byte = static_cast<uint8>(*Cursor);
			if (Byte == '"' || Byte == '\\' || Byte < 0x20 || Byte >= 0x80)
			{
				break;
			}
			++Cursor;
		}
		// Plain bytes are copied as one run, which is empty when two special bytes are adjacent.
		Out.append(Run, Cursor);
		if (Cursor == End)
		{
			break;
		}
		const uint8 Byte = static_cast<uint8>(*Cursor);
		if (Byte >= 0x80)
		{
			const SIZE_T Length = FUtf8::WellFormedLength(Cursor, End);
			if (Length == 0)
			{
				Out += ReplacementCharacter;
				// Skips a single byte, so the next one is judged afresh: two stray 0x80 bytes give
				// two replacement characters.
				++Cursor;
			}
			else
			{
				Out.append(Cursor, Length);
				Cursor += Length;
			}
			continue;
		}
		++Cursor;
		switch (Byte)
		{
		case '"':
			Out += "\\\"";
			break;
		case '\\':
			Out += "\\\\";
			break;
		case '\b':
			Out += "\\b";
			break;
		case '\f':
			Out += "\\f";
			break;
		case '\n':
			Out += "\\n";
			break;
		case '\r':
			Out += "\\r";
			break;
		case '\t':
			Out += "\\t";
			break;
		default:
			Out += "\\u00";
			Out += HexDigits[Byte >> 4];
			Out += HexDigits[Byte & 0xF];
			break;
		}
	}
	Out += '"';
}

bool FJsonWriter::AppendValue(const FJsonValue& Value, std::string& Out, int32 Depth, int32 MaxDepth)
{
	switch (Value.Type)
	{
	case EJson::None:
		return false;
	case EJson::Null:
		Out += "null";
		return true;
	case EJson::Boolean:
		Out += std::get<bool>(Value.Storage) ? "true" : "false";
		return true;
	case EJson::Number:
		if (!FJsonNumberText::Append(Out, std::get<double>(Value.Storage)))
		{
			// A number that has no number text becomes null, and the write still succeeds.
			Out += "null";
		}
		return true;
	case EJson::String:
		WriteString(std::get<std::string>(Value.Storage), Out);
		return true;
	case EJson::Array:
		return AppendArray(std::get<FJsonValueArrayType>(Value.Storage), Out, Depth + 1, MaxDepth);
	case EJson::Object:
	{
		const std::shared_ptr<FJsonObject>& Object = std::get<std::shared_ptr<FJsonObject>>(Value.Storage);
		// A null object pointer fails the whole write; it is not written as null.
		return Object && AppendObject(*Object, Out, Depth + 1, MaxDepth);
	}
	}
	return false;
}

bool FJsonWriter::AppendObject(const FJsonObject& Object, std::string& Out, int32 Depth, int32 MaxDepth)
{
	// With MaxDepth 1, [1] is written but [[1]] is refused, its inner array being depth 2. The
	// limit also ends the recursion when an object contains itself.
	if (Depth > MaxDepth)
	{
		return false;
	}
	Out += '{';
	const FJsonObject::FFieldList& Fields = Object.Values();
	for (SIZE_T Position = 0; Position < Fields.size(); ++Position)
	{
		const FJsonObjectField& Field = Fields[Position];
		if (Position + 1 < Fields.size())
		{
			// Values live in their own allocations; touching the next one early hides the miss.
			__builtin_prefetch(Fields[Position + 1].Value.get());
		}
		if (Position > 0)
		{
			Out += ',';
		}
		WriteString(Field.Key, Out);
		Out += ':';
		// Returning here leaves an unclosed object in Out, which the caller's rollback removes.
		if (!Field.Value || !AppendValue(*Field.Value, Out, Depth, MaxDepth))
		{
			return false;
		}
	}
	Out += '}';
	return true;
}

bool FJsonWriter::AppendArray(const FJsonValueArrayType& Array, std::string& Out, int32 Depth, int32 MaxDepth)
{
	if (Depth > MaxDepth)
	{
		return false;
	}
	Out += '[';
	for (SIZE_T Position = 0; Position < Array.size(); ++Position)
	{
		const std::shared_ptr<FJsonValue>& Element = Array[Position];
		if (Position + 1 < Array.size())
		{
			// A null next element does no harm, since a prefetch does not fault; it is refused
			// when its turn comes.
			__builtin_prefetch(Array[Position + 1].get());
		}
		if (Position > 0)
		{
			Out += ',';
		}
		if (!Element || !AppendValue(*Element, Out, Depth, MaxDepth))
		{
			return false;
		}
	}
	Out += ']';
	return true;
}
