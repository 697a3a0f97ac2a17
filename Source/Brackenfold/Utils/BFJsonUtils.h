// JSON text in and out for the rest of the application, and the JSON shapes of a few value types
// that the HTML application expects. Stateless; callable from any thread.
#pragma once

#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UObject;

namespace BFJsonUtils
{
// What the to-string functions give when writing fails, for arrays too.
inline constexpr std::string_view FallbackText = "{}";

// Condensed text: no spaces, no line breaks.
std::string ArrayToString(const FJsonValueArrayType& Array);
std::string ObjectArrayToString(const std::vector<std::shared_ptr<FJsonObject>>& Objects);
std::string ObjectToString(const std::shared_ptr<FJsonObject>& Object);

// Anything with a JSON form (GetJSONObject).
template <typename ObjectType>
std::string ToJsonString(const ObjectType& Object)
{
	return ObjectToString(Object.GetJSONObject());
}

// Null when the text is not one JSON object.
std::shared_ptr<FJsonObject> StringToObject(std::string_view Text);

// {"X", "Y"} and {"X", "Y", "Z"}, the components as they are.
std::shared_ptr<FJsonObject> Vector2DToJson(const FVector2D& Vector);
std::shared_ptr<FJsonObject> VectorToJson(const FVector& Vector);
// {"Rotation": {"X", "Y", "Z", "W"}, "Translation": {"X", "Y", "Z"}, "Scale": {"X", "Y", "Z"}}.
std::shared_ptr<FJsonObject> TransformToJson(const FTransform& Transform);
// "#RRGGBB" in upper-case hexadecimal; alpha is dropped.
std::string ColorToHex(const FColor& Color);

// (X, Y) and (X, Y, Z) of an object's number fields, 0 for a missing one (and for no object).
[[nodiscard]] FVector2D ReadVector2D(std::shared_ptr<FJsonObject> Json);
[[nodiscard]] FVector ReadVector(std::shared_ptr<FJsonObject> Json);
// The transform of TransformToJson's form. A "Rotation", "Translation" or "Scale" that is missing
// or not an object keeps the identity's part, and is reported: a zero rotation or scale would
// misplace what the transform places.
[[nodiscard]] FTransform ReadTransform(std::shared_ptr<FJsonObject> Json);

// The integer part of a number field; 0 when the field is missing, not a number or out of range.
int64 GetIntegerPart(const FJsonObject& Json, std::string_view Name);

// A data object as {"Guid", "Type" (its class's reflected name), "FriendlyName"}; anything else,
// null included, as the JSON null.
std::shared_ptr<FJsonValue> DataObjectReferenceToJson(const UObject* Object);
}
