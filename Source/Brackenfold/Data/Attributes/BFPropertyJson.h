// BFPropertyJson: reflected values to the page's JSON and back, through the platform's converter
// with the property panel's callbacks for references to data objects.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Json/JsonValue.h"

#include <memory>

class FProperty;
class UFunction;
class UObject;
class UBFProjectData;
class FBFFunctionPropertyMetadata;

namespace BFPropertyJson
{
// The converter's JSON of the value, with ExportValue asked first for every value it meets.
[[nodiscard]] std::shared_ptr<FJsonValue> ValueToJson(FProperty* Property, const void* Value);
// A reference as {"Guid", "Type", "FriendlyName"} (the JSON null for none or an object that is
// no data object); a map keyed by references as {"KeyValues": [{"Key", "Value"}, ...]} in the
// map's order; null for everything else, which the converter writes itself.
[[nodiscard]] std::shared_ptr<FJsonValue> ExportValue(FProperty* Property, const void* Value);

// Converts the JSON into the value, references read by ImportObjectByGuid; false when the JSON
// does not convert.
bool JsonToValue(UBFProjectData* Project, const std::shared_ptr<FJsonValue>& Json, FProperty* Property, void* Value);
// For a reference given as {"Guid"}: stores the project's object of that id (none for a zero,
// unreadable or unknown id), or leaves an object of another class out, and answers true (handled).
// The found object stays where it is. False for everything else.
bool ImportObjectByGuid(UBFProjectData* Project, const std::shared_ptr<FJsonValue>& Json, FProperty* Property, void* Value);
// The id of a {"Guid"} reference: the zero id for a text that does not parse. False when the JSON
// is no object holding a "Guid" text.
bool ReadGuidReference(const std::shared_ptr<FJsonValue>& Json, FGuid& OutId);

// The getter's setter on the object, when it takes the getter's value type as its first parameter.
[[nodiscard]] UFunction* FindSetter(const FBFFunctionPropertyMetadata& Metadata, const UObject* Object);
}
