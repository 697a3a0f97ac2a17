/*
 * Turns JSON trees into text and back, and maps vectors, transforms, colours and object references
 * to and from fixed JSON shapes. The text functions go through the serializer and replace a failed
 * write with the fallback text. Transforms are composed from the vector functions, so a change to
 * the vector shape also changes a transform's translation and scale. Readers take fields by name,
 * so the order of fields in the text doesn't matter.
 */
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/Quat.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonSerializer.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFJsonForms.h"

#include <cmath>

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
		// The serializer is given an array of values, so each object is wrapped first; the order
		// of the input is kept.
		Array.push_back(std::make_shared<FJsonValueObject>(Object));
	}
	return ArrayToString(Array);
}

std::string ObjectToString(const std::shared_ptr<FJsonObject>& Object)
{
	std::string Text;
	// The null test comes first, so a null object gives the fallback without reaching the
	// serializer.
	return Object != nullptr && FJsonSerializer::Serialize(Object, Text) ? Text : std::string(FallbackText);
}

std::shared_ptr<FJsonObject> StringToObject(std::string_view Text)
{
	std::shared_ptr<FJsonObject> Object;
	// The result flag decides, not the pointer: whatever a failed parse left in Object is dropped.
	return FJsonSerializer::Deserialize(Text, Object) ? Object : nullptr;
}
}

std::shared_ptr<FJsonObject> BFJsonUtils::Vector2DToJson(const FVector2D& Vector)
{
	auto Object = std::make_shared<FJsonObject>();
	Object->SetNumberField("X", Vector.X);
	Object->SetNumberField("Y", Vector.Y);
	return Object;
}

std::shared_ptr<FJsonObject> BFJsonUtils::VectorToJson(const FVector& Vector)
{
	auto Object = std::make_shared<FJsonObject>();
	Object->SetNumberField("X", Vector.X);
	Object->SetNumberField("Y", Vector.Y);
	Object->SetNumberField("Z", Vector.Z);
	return Object;
}

std::shared_ptr<FJsonObject> BFJsonUtils::TransformToJson(const FTransform& Transform)
{
	const FQuat& Rotation = Transform.GetRotation();
	auto RotationObject = std::make_shared<FJsonObject>();
	RotationObject->SetNumberField("X", Rotation.X);
	RotationObject->SetNumberField("Y", Rotation.Y);
	RotationObject->SetNumberField("Z", Rotation.Z);
	RotationObject->SetNumberField("W", Rotation.W);

	auto Object = std::make_shared<FJsonObject>();
	Object->SetObjectField("Rotation", RotationObject);
	Object->SetObjectField("Translation", VectorToJson(Transform.GetTranslation()));
	Object->SetObjectField("Scale", VectorToJson(Transform.GetScale3D()));
	return Object;
}

std::string BFJsonUtils::ColorToHex(const FColor& Color)
{
	// Two digits per channel, padded with zero: (255, 128, 0) gives "#FF8000".
	return FStringUtils::Printf("#%02X%02X%02X", Color.R, Color.G, Color.B);
}

int64 BFJsonUtils::GetIntegerPart(const FJsonObject& Json, std::string_view Name)
{
	double Number = 0.0;
	// Casting a double that int64 can't hold is undefined, so NaN, infinities and huge values stop
	// here. The bound lies a little under int64's maximum of about 9.22e18.
	if (!Json.TryGetNumberField(Name, Number) || !std::isfinite(Number) || std::fabs(Number) >= 9.0e18)
	{
		return 0;
	}
	// The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
	return static_cast<int64>(Number);
}

std::shared_ptr<FJsonValue> BFJsonUtils::DataObjectReferenceToJson(const UObject* Object)
{
	return BFJsonForms::MakeObjectSummaryValue(Object);
}

FVector2D BFJsonUtils::ReadVector2D(std::shared_ptr<FJsonObject> Json)
{
	return Json ? FVector2D(Json->GetNumberField("X"), Json->GetNumberField("Y")) : FVector2D(0, 0);
}

FVector BFJsonUtils::ReadVector(std::shared_ptr<FJsonObject> Json)
{
	return Json ? FVector(Json->GetNumberField("X"), Json->GetNumberField("Y"), Json->GetNumberField("Z")) : FVector(0, 0, 0);
}

namespace
{
// The object field, or null after a report naming what the transform keeps instead.
std::shared_ptr<FJsonObject> TransformPart(const FJsonObject* Json, const char* Name)
{
	std::shared_ptr<FJsonObject> Part;
	// A null parent counts as a missing part, so reading a transform from null reports three
	// times, once for each part, and gives the identity.
	if (Json == nullptr || !Json->TryGetObjectField(Name, Part) || Part == nullptr)
	{
		BF::ReportFailedAssertion(ESentryLevel::Warning, __FILE__, __LINE__, "Transform without a \"%s\" object: the identity's is kept", Name);
		return nullptr;
	}
	return Part;
}
}

FTransform BFJsonUtils::ReadTransform(std::shared_ptr<FJsonObject> Json)
{
	// Starts as the identity; each part found below replaces its own piece, so one bad part
	// doesn't cost the other two.
	FTransform Transform;
	if (const std::shared_ptr<FJsonObject> Rotation = TransformPart(Json.get(), "Rotation"))
	{
		Transform.SetRotation(FQuat(Rotation->GetNumberField("X"), Rotation->GetNumberField("Y"), Rotation->GetNumberField("Z"),
			Rotation->GetNumberField("W")));
	}
	if (const std::shared_ptr<FJsonObject> Translation = TransformPart(Json.get(), "Translation"))
	{
		Transform.SetTranslation(ReadVector(Translation));
	}
	if (const std::shared_ptr<FJsonObject> Scale = TransformPart(Json.get(), "Scale"))
	{
		Transform.SetScale3D(ReadVector(Scale));
	}
	return Transform;
}
