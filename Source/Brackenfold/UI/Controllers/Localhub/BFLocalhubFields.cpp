/*
 * Converts single values between memory and JSON for the record tables, and supplies the envelope
 * and the empty object they share. Each Write builds a fresh JSON value; each Read takes a value
 * already known to be present, leaves a defined result even on failure and reports trouble through
 * the decode context, which adds the path. Points and enumerations build on simpler kinds: a
 * coordinate goes through the double reader, an enumerator through its text. For a record's own
 * member, ReadField has set the absent value and pushed the key before Read runs.
 */
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

#include <limits>

namespace BFLocalhub
{
std::shared_ptr<FJsonObject> MakeEnvelope(std::string_view TypeName)
{
	auto Json = std::make_shared<FJsonObject>();
	// For "rotateObjects" this gives "rotateObjects_1.0.0", so a change of Version alters both
	// this key and "__version".
	Json->SetStringField("__schemaId", std::string(TypeName) + "_" + Version);
	Json->SetStringField("__typename", std::string(TypeName));
	Json->SetStringField("__version", Version);
	return Json;
}

const FJsonObject& EmptyObject()
{
	// Built on the first call and kept until the program ends, so the references handed out here
	// stay valid after the call.
	static const FJsonObject Empty;
	return Empty;
}

std::shared_ptr<FJsonValue> TValue<FGuid>::Write(const FGuid& Value)
{
	return std::make_shared<FJsonValueString>(Value.ToString());
}

void TValue<FGuid>::Read(const FJsonValue& Json, FGuid& Value, FDecodeContext& Context)
{
	std::string Text;
	// The explicit type test keeps out values that TryGetString might convert to text, such as a
	// number; the text reader below has no such test.
	if (Json.GetType() != EJson::String || !Json.TryGetString(Text) || !FGuid::Parse(Text, Value))
	{
		// Overwrites whatever a failed parse left behind with the same value an absent key gives.
		Value = FGuid();
		Context.Fail("not a GUID");
	}
}

std::shared_ptr<FJsonValue> TValue<std::string>::Write(const std::string& Value)
{
	return std::make_shared<FJsonValueString>(Value);
}

void TValue<std::string>::Read(const FJsonValue& Json, std::string& Value, FDecodeContext& Context)
{
	if (!Json.TryGetString(Value))
	{
		Value.clear();
		Context.Fail("not a text");
	}
}

std::shared_ptr<FJsonValue> TValue<bool>::Write(bool bValue)
{
	return std::make_shared<FJsonValueBoolean>(bValue);
}

void TValue<bool>::Read(const FJsonValue& Json, bool& bValue, FDecodeContext& Context)
{
	if (!Json.TryGetBool(bValue))
	{
		bValue = false;
		Context.Fail("not a boolean");
	}
}

std::shared_ptr<FJsonValue> TValue<int32>::Write(int32 Value)
{
	return std::make_shared<FJsonValueNumber>(static_cast<double>(Value));
}

void TValue<int32>::Read(const FJsonValue& Json, int32& Value, FDecodeContext& Context)
{
	double Number = 0.0;
	if (!Json.TryGetNumber(Number))
	{
		Value = 0;
		Context.Fail("not a number");
		return;
	}
	Value = FJsonValue::TruncateToInteger<int32>(Number);
	// The bounds lie one whole unit outside the range because the fraction is dropped first:
	// 2147483647.9 becomes 2147483647 and is accepted, while 2147483648.0 is listed. Likewise
	// -2147483648.5 passes and -2147483649.0 does not. A double holds these limits exactly.
	if (Number <= static_cast<double>(std::numeric_limits<int32>::min()) - 1.0 || Number >= static_cast<double>(std::numeric_limits<int32>::max()) + 1.0)
	{
		Context.Fail("beyond the 32-bit range, saturated");
	}
}

std::shared_ptr<FJsonValue> TValue<float>::Write(float Value)
{
	return std::make_shared<FJsonValueNumber>(static_cast<double>(Value));
}

void TValue<float>::Read(const FJsonValue& Json, float& Value, FDecodeContext& Context)
{
	if (!Json.TryGetNumber(Value))
	{
		Value = 0.0f;
		Context.Fail("not a number");
	}
}

std::shared_ptr<FJsonValue> TValue<double>::Write(double Value)
{
	return std::make_shared<FJsonValueNumber>(Value);
}

void TValue<double>::Read(const FJsonValue& Json, double& Value, FDecodeContext& Context)
{
	if (!Json.TryGetNumber(Value))
	{
		Value = 0.0;
		Context.Fail("not a number");
	}
}

namespace
{
// The coordinate under its key: absent is 0, and anything but a number is listed.
void ReadCoordinate(const FJsonObject& Point, const char* Key, double& Coordinate, FDecodeContext& Context)
{
	Coordinate = 0.0;
	if (const std::shared_ptr<FJsonValue> Value = Point.TryGetField(Key))
	{
		// Lives until the end of this block, so an error in the third stamp point is listed at
		// "stampPoints[2].x" and the path is restored before the next coordinate.
		const FDecodeContext::FStep Step(Context, Key);
		TValue<double>::Read(*Value, Coordinate, Context);
	}
}

// The point's object, or the empty one (listed) for any other value.
const FJsonObject& PointObject(const FJsonValue& Json, std::shared_ptr<FJsonObject>& Holder, FDecodeContext& Context)
{
	// Holder belongs to the caller because the returned reference points to the object it keeps
	// alive.
	if (Json.TryGetObject(Holder))
	{
		return *Holder;
	}
	// One error covers the whole point: the empty object has no coordinates, so the ReadCoordinate
	// calls that follow give 0 without adding more.
	Context.Fail("not an object");
	return EmptyObject();
}
}

std::shared_ptr<FJsonValue> TValue<FVector2D>::Write(const FVector2D& Value)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetNumberField("x", Value.X);
	Json->SetNumberField("y", Value.Y);
	return std::make_shared<FJsonValueObject>(std::move(Json));
}

void TValue<FVector2D>::Read(const FJsonValue& Json, FVector2D& Value, FDecodeContext& Context)
{
	std::shared_ptr<FJsonObject> Holder;
	const FJsonObject& Point = PointObject(Json, Holder, Context);
	ReadCoordinate(Point, "x", Value.X, Context);
	ReadCoordinate(Point, "y", Value.Y, Context);
}

std::shared_ptr<FJsonValue> TValue<FVector>::Write(const FVector& Value)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetNumberField("x", Value.X);
	Json->SetNumberField("y", Value.Y);
	Json->SetNumberField("z", Value.Z);
	return std::make_shared<FJsonValueObject>(std::move(Json));
}

void TValue<FVector>::Read(const FJsonValue& Json, FVector& Value, FDecodeContext& Context)
{
	std::shared_ptr<FJsonObject> Holder;
	const FJsonObject& Point = PointObject(Json, Holder, Context);
	ReadCoordinate(Point, "x", Value.X, Context);
	ReadCoordinate(Point, "y", Value.Y, Context);
	ReadCoordinate(Point, "z", Value.Z, Context);
}

std::shared_ptr<FJsonValue> WriteEnumeration(const UEnum& Enum, uint8 Value)
{
	return std::make_shared<FJsonValueString>(BF::LocalhubEnumToString(Enum, Value));
}

uint8 ReadEnumeration(const UEnum& Enum, const FJsonValue& Json, FDecodeContext& Context)
{
	std::string Text;
	if (!Json.TryGetString(Text))
	{
		Context.Fail("not a text");
		return BF::LocalhubNoEnumerator;
	}
	const uint8 Value = BF::LocalhubEnumFromString(Enum, std::move(Text));
	// An absent key yields the same 255 without an error, so only the error list tells a wrong
	// text from a missing one. The number is cast straight to the enumeration, so code using the
	// member must expect a value that matches no enumerator.
	if (Value == BF::LocalhubNoEnumerator)
	{
		Context.Fail("names no enumerator");
	}
	return Value;
}
}
