// Arbitrary text read by the JSON object converter into a record with every kind of property:
// never a crash or a hang, and a record that was read writes JSON that reads back into the same
// JSON.
#include "tests/Platform/Object/ObjectTestTypes.h"

#include "Platform/Object/Json/JsonObjectConverter.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Data), Size);
	FTestRecord Record;
	if (!FJsonObjectConverter::JsonObjectStringToUStruct(Text, FTestRecord::StaticStruct(), &Record))
	{
		return 0;
	}
	std::string Written;
	if (!FJsonObjectConverter::UStructToJsonObjectString(FTestRecord::StaticStruct(), &Record, Written))
	{
		std::abort();
	}
	FTestRecord Again;
	std::string Rewritten;
	if (!FJsonObjectConverter::JsonObjectStringToUStruct(Written, FTestRecord::StaticStruct(), &Again)
		|| !FJsonObjectConverter::UStructToJsonObjectString(FTestRecord::StaticStruct(), &Again, Rewritten) || Rewritten != Written)
	{
		std::abort();
	}
	return 0;
}
