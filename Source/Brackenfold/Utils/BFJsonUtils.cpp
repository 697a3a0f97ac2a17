#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include "Platform/Json/JsonSerializer.h"

namespace BFJsonUtils
{
std::string ArrayToString(const FJsonValueArrayType& Array)
{
	std::string Text;
	return FJsonSerializer::Serialize(Array, Text) ? Text : std::string(FallbackText);
}

std::string ObjectArrayToString(const std::vector<std::shared_ptr<FJsonObject>>& Objects)
{
	FJsonValueArrayType Array;
	Array.reserve(Objects.size());
	for (const std::shared_ptr<FJsonObject>& Object : Objects)
	{
		Array.push_back(std::make_shared<FJsonValueObject>(Object));
	}
	return ArrayToString(Array);
}

std::string ObjectToString(const std::shared_ptr<FJsonObject>& Object)
{
	std::string Text;
	return Object != nullptr && FJsonSerializer::Serialize(Object, Text) ? Text : std::string(FallbackText);
}

std::shared_ptr<FJsonObject> StringToObject(std::string_view Text)
{
	std::shared_ptr<FJsonObject> Object;
	return FJsonSerializer::Deserialize(Text, Object) ? Object : nullptr;
}
}
