// FBFPropertyRecord: what the page's property panel receives for one exposed member and sends back
// with a new value: {"DisplayName", "Value", "Type" (the member's declared type text), "Flags" (bit 0
// read-only, bit 2 has choices), "TypeHint" (the member's descriptor)}.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>

struct FBFPropertyRecord
{
	std::string DisplayName;
	std::shared_ptr<FJsonValue> Value;
	std::string Type;
	uint8 Flags = 0;
	std::string TypeHint;

	std::shared_ptr<FJsonObject> ToJson() const;
	// Missing fields read as empty; "Flags" keeps the low 8 bits of its integer part.
	static FBFPropertyRecord FromJson(const FJsonObject& Json);
};
