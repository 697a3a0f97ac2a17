/*
 * Converts between JSON fields and the values, edge loops and object links that data objects
 * store. The readers build on each other: vectors and transforms go through the number reader,
 * with an empty object standing in for a missing one, so absent fields end as zeros instead of
 * errors. Readers that yield objects leave finding or creating them to the project and give
 * nothing when there is none.
 */
#include "Source/Brackenfold/Data/BFJsonFormFields.h"

#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BFJsonFormFields
{
namespace
{
// Meant for types of up to 32 bits, whose limits a double holds exactly. The highest 64-bit value
// would round up to one past the range, and the cast would then be undefined.
template <typename IntType>
IntType Saturate(double Value)
{
	// Tested first because a clamp lets NaN through, and casting NaN to an integer is undefined.
	if (std::isnan(Value))
	{
		return 0;
	}
	constexpr double Lowest = static_cast<double>(std::numeric_limits<IntType>::lowest());
	constexpr double Highest = static_cast<double>(std::numeric_limits<IntType>::max());
	// Clamping has to come before the cast, which is undefined for values out of range. As int32,
	// 3000000000 gives 2147483647 and -2.7 gives -2; as uint32, -5 gives 0.
	return static_cast<IntType>(std::trunc(std::clamp(Value, Lowest, Highest)));
}

// The result is not null, so callers dereference it unchecked and can nest calls, as the transform
// reader does.
std::shared_ptr<FJsonObject> ObjectOrEmpty(const FJsonObject& Json, std::string_view Name)
{
	std::shared_ptr<FJsonObject> Object;
	return Json.TryGetObjectField(Name, Object) && Object != nullptr ? Object : std::make_shared<FJsonObject>();
}
}

std::string GuidText(const UBFBaseDataObject* Object)
{
	return UBFBaseDataObject::GetObjectIdSafe(Object).ToString(EGuidFormats::Digits);
}

FGuid ReadGuid(const FJsonObject& Json, std::string_view Name)
{
	std::string Text;
	FGuid Guid;
	if (!Json.TryGetStringField(Name, Text) || !FGuid::Parse(Text, Guid))
	{
		// Returns a new GUID, so nothing a failed parse may have left in the local one gets out.
		return FGuid();
	}
	return Guid;
}

double ReadNumber(const FJsonObject& Json, std::string_view Name)
{
	double Value = 0.0;
	return Json.TryGetNumberField(Name, Value) ? Value : 0.0;
}

int32 ReadInt32(const FJsonObject& Json, std::string_view Name)
{
	return Saturate<int32>(ReadNumber(Json, Name));
}

uint32 ReadUInt32(const FJsonObject& Json, std::string_view Name)
{
	return Saturate<uint32>(ReadNumber(Json, Name));
}

FVector2D ReadVector2D(const FJsonObject& Json, std::string_view Name)
{
	const std::shared_ptr<FJsonObject> Vector = ObjectOrEmpty(Json, Name);
	return FVector2D(ReadNumber(*Vector, "X"), ReadNumber(*Vector, "Y"));
}

FVector ReadVector(const FJsonObject& Json, std::string_view Name)
{
	const std::shared_ptr<FJsonObject> Vector = ObjectOrEmpty(Json, Name);
	return FVector(ReadNumber(*Vector, "X"), ReadNumber(*Vector, "Y"), ReadNumber(*Vector, "Z"));
}

FTransform ReadTransform(const FJsonObject& Json, std::string_view Name)
{
	const std::shared_ptr<FJsonObject> Transform = ObjectOrEmpty(Json, Name);
	const std::shared_ptr<FJsonObject> Rotation = ObjectOrEmpty(*Transform, "Rotation");
	// Each number falls back to 0 by itself, the rotation's W and the scale included, so a form
	// has to spell out even an identity transform.
	const FQuat Quat(ReadNumber(*Rotation, "X"), ReadNumber(*Rotation, "Y"), ReadNumber(*Rotation, "Z"), ReadNumber(*Rotation, "W"));
	return FTransform(Quat, ReadVector(*Transform, "Translation"), ReadVector(*Transform, "Scale"));
}

std::string ColorText(const FLinearColor& Color)
{
	return BFJsonUtils::ColorToHex(Color.ToFColorSRGB());
}

FLinearColor ReadColor(const FJsonObject& Json, std::string_view Name)
{
	std::string Text;
	Json.TryGetStringField(Name, Text);
	const FColor Parsed = FColor::FromHex(Text);
	FLinearColor Color = FLinearColor::FromSRGBColor(Parsed);
	// Alpha is a plain share of 255, without the sRGB curve: 128 gives about 0.502.
	Color.A = static_cast<float>(Parsed.A) / 255.0f;
	return Color;
}

// An empty loop is written as an empty inner array, which ReadLoops turns back into an empty loop,
// so the number and order of loops are kept.
std::shared_ptr<FJsonValue> LoopsToJson(const std::vector<FBFEdgeLoop>& Loops)
{
	FJsonValueArrayType Outer;
	for (const FBFEdgeLoop& Loop : Loops)
	{
		FJsonValueArrayType Points;
		for (const FVector2D& Point : Loop.Points)
		{
			Points.push_back(std::make_shared<FJsonValueObject>(BFJsonUtils::Vector2DToJson(Point)));
		}
		Outer.push_back(std::make_shared<FJsonValueArray>(std::move(Points)));
	}
	return std::make_shared<FJsonValueArray>(std::move(Outer));
}

void ReadLoops(const FJsonObject& Json, std::string_view Name, std::vector<FBFEdgeLoop>& OutLoops)
{
	for (const std::shared_ptr<FJsonValue>& LoopValue : Json.GetArrayField(Name))
	{
		const FJsonValueArrayType* Points = nullptr;
		if (LoopValue == nullptr || !LoopValue->TryGetArray(Points) || Points == nullptr)
		{
			// An element that is no array adds no loop, so later loops move up by one.
			continue;
		}
		FBFEdgeLoop& Loop = OutLoops.emplace_back();
		for (const std::shared_ptr<FJsonValue>& PointValue : *Points)
		{
			// The vector reader looks its value up by name, so the bare element is wrapped in an
			// object first. An element that is not an object becomes the point (0, 0) instead of
			// being left out.
			auto Holder = std::make_shared<FJsonObject>();
			Holder->SetField("Point", PointValue);
			Loop.Points.push_back(ReadVector2D(*Holder, "Point"));
		}
	}
}

void ReadOwnedArray(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class, UObject* Owner,
	const std::function<void(UBFBaseDataObject*)>& Take)
{
	if (Project == nullptr)
	{
		return;
	}
	for (const std::shared_ptr<FJsonValue>& Element : Json.GetArrayField(Name))
	{
		std::shared_ptr<FJsonObject> Form;
		if (Element != nullptr && Element->TryGetObject(Form))
		{
			if (UBFBaseDataObject* Object = Project->GetOrCreateFromJSON(Form, Class, Owner))
			{
				// Called in array order for usable objects only: with three elements of which the
				// second is unusable, it runs twice, so a caller can't count calls to get the
				// array index.
				Take(Object);
			}
		}
	}
}

UBFBaseDataObject* ReadOwned(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class, UObject* Owner)
{
	std::shared_ptr<FJsonObject> Form;
	if (Project == nullptr || !Json.TryGetObjectField(Name, Form) || Form == nullptr)
	{
		return nullptr;
	}
	return Project->GetOrCreateFromJSON(Form, Class, Owner);
}

UBFBaseDataObject* ReadReference(const FJsonObject& Json, std::string_view Name, UBFProjectData* Project, const UClass* Class)
{
	// A missing or unparsable field arrives as the zero GUID and so reads the same as a reference
	// written for null.
	return Project != nullptr ? Project->FindOrStubByGuid(ReadGuid(Json, Name), Class) : nullptr;
}
}
