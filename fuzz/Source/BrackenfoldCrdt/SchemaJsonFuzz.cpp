// Arbitrary text as the JSON form of a schema object, as the clipboard carries it: never a crash
// or a hang, and an object that was read writes a JSON form that reads again.
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaJson.h"

#include "Platform/Json/JsonSerializer.h"

#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	std::shared_ptr<FJsonObject> Json;
	if (!FJsonSerializer::Deserialize(std::string(reinterpret_cast<const char*>(Data), Size), Json) || !Json)
	{
		return 0;
	}
	FBFSchemaReadReport Report;
	const std::shared_ptr<FBFSchemaObject> Object = BFSchema::ReadObjectFromJson(Json, &Report);
	if (!Object)
	{
		return 0;
	}
	if (!BFSchema::ReadObjectFromJson(BFSchema::ToJsonObject(Object)))
	{
		std::abort();
	}
	return 0;
}
