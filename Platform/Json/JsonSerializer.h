// Text in and out in one call, for callers that only need success or failure. Callers that
// report why a text was refused use FJsonReader directly.
#pragma once

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

class FJsonSerializer
{
public:
	// Condensed text of the value; on failure (see FJsonWriter) false with OutText empty.
	static bool Serialize(const std::shared_ptr<FJsonObject>& Object, std::string& OutText);
	static bool Serialize(const std::shared_ptr<FJsonValue>& Value, std::string& OutText);
	static bool Serialize(const FJsonValueArrayType& Array, std::string& OutText);

	// The value read from Text; on failure false with the output a null pointer (or empty).
	static bool Deserialize(std::string_view Text, std::shared_ptr<FJsonObject>& OutObject);
	static bool Deserialize(std::string_view Text, std::shared_ptr<FJsonValue>& OutValue);
	static bool Deserialize(std::string_view Text, FJsonValueArrayType& OutArray);
};
