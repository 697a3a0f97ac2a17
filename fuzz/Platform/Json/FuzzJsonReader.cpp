// Feeds arbitrary bytes to the JSON reader and the Base64 decoder. Whatever is accepted must
// write back to a text that reads again to the same text (the writer's output is a fixed
// point), and decoded Base64 must survive encoding and decoding again.

#include "Platform/Json/Base64.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

	TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
	if (Result)
	{
		std::string Written;
		if (!FJsonWriter::WriteValue(*Result.GetValue(), Written))
		{
			__builtin_trap();
		}
		TJsonReadResult<FJsonValue> Again = FJsonReader::ReadValue(Written);
		std::string Rewritten;
		if (!Again || !FJsonWriter::WriteValue(*Again.GetValue(), Rewritten) || Rewritten != Written ||
			!FJsonValue::CompareEqual(*Result.GetValue(), *Again.GetValue()))
		{
			__builtin_trap();
		}
	}
	else if (Result.GetError().Offset > Size)
	{
		__builtin_trap();
	}

	if (const std::optional<std::vector<uint8>> Bytes = FBase64::Decode(Text))
	{
		const std::string Encoded = FBase64::Encode(*Bytes);
		const std::optional<std::vector<uint8>> Again = FBase64::Decode(Encoded);
		if (!Again || *Again != *Bytes || Encoded.size() != Size)
		{
			__builtin_trap();
		}
	}
	return 0;
}
