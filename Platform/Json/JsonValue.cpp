/*
 * Reads a JSON value as a requested kind, converting where a conversion exists, and compares two
 * values. The TryGet methods test Type and then read the matching alternative of Storage, so the
 * two must agree or std::get throws. The float overload goes through the double one, and the As
 * methods go through TryGet and supply an empty result on failure. Comparison does not convert; it
 * recurses through arrays and objects by way of a helper that also handles null pointers.
 */
#include "Platform/Json/JsonValue.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonNumberText.h"
#include "Platform/Json/JsonObject.h"

namespace
{
// AsArray returns a reference, so its fallback has to outlive the call.
const FJsonValueArrayType EmptyArray;
} // namespace

bool FJsonValue::TryGetString(std::string& OutString) const
{
	switch (Type)
	{
	case EJson::String:
		OutString = std::get<std::string>(Storage);
		return true;
	case EJson::Number:
		OutString = FJsonNumberText::ToString(std::get<double>(Storage));
		return true;
	case EJson::Boolean:
		OutString = std::get<bool>(Storage) ? "true" : "false";
		return true;
	default:
		return false;
	}
}

bool FJsonValue::TryGetNumber(double& OutNumber) const
{
	switch (Type)
	{
	case EJson::Number:
	{
		const double Number = std::get<double>(Storage);
		// Refused before OutNumber is written, so AsNumber still holds its starting 0 for a NaN or
		// an infinity.
		if (!std::isfinite(Number))
		{
			return false;
		}
		OutNumber = Number;
		return true;
	}
	case EJson::String:
		return FJsonNumberText::TryParseNumeric(std::get<std::string>(Storage), OutNumber);
	case EJson::Boolean:
		OutNumber = std::get<bool>(Storage) ? 1.0 : 0.0;
		return true;
	default:
		return false;
	}
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	// Rounds to the nearest float; magnitudes beyond the float range stay at its largest value.
	constexpr double Largest = std::numeric_limits<float>::max();
	// Clamped before the cast because converting a double outside the float range is undefined:
	// 1e300 becomes about 3.4e38, not infinity.
	OutNumber = static_cast<float>(Number > Largest ? Largest : (Number < -Largest ? -Largest : Number));
	return true;
}

bool FJsonValue::TryGetBool(bool& bOutBool) const
{
	switch (Type)
	{
	case EJson::Boolean:
		bOutBool = std::get<bool>(Storage);
		return true;
	case EJson::Number:
		// Not truncated first, so 0.5 is true; -0.0 compares equal to zero and is false.
		bOutBool = std::get<double>(Storage) != 0.0;
		return true;
	case EJson::String:
	{
		const std::string& Text = std::get<std::string>(Storage);
		if (FStringUtils::Equals(Text, "true", ESearchCase::IgnoreCase))
		{
			bOutBool = true;
			return true;
		}
		if (FStringUtils::Equals(Text, "false", ESearchCase::IgnoreCase))
		{
			bOutBool = false;
			return true;
		}
		return false;
	}
	default:
		return false;
	}
}

bool FJsonValue::TryGetArray(const FJsonValueArrayType*& OutArray) const
{
	if (Type != EJson::Array)
	{
		return false;
	}
	// Points into this value's own storage, so it is valid only while the value lives.
	OutArray = &std::get<FJsonValueArrayType>(Storage);
	return true;
}

bool FJsonValue::TryGetObject(std::shared_ptr<FJsonObject>& OutObject) const
{
	if (Type != EJson::Object || !std::get<std::shared_ptr<FJsonObject>>(Storage))
	{
		return false;
	}
	// Shares the object rather than copying it: changes made through OutObject show in this value.
	OutObject = std::get<std::shared_ptr<FJsonObject>>(Storage);
	return true;
}

std::string FJsonValue::AsString() const
{
	std::string Result;
	TryGetString(Result);
	return Result;
}

double FJsonValue::AsNumber() const
{
	double Result = 0.0;
	TryGetNumber(Result);
	return Result;
}

bool FJsonValue::AsBool() const
{
	bool bResult = false;
	TryGetBool(bResult);
	return bResult;
}

const FJsonValueArrayType& FJsonValue::AsArray() const
{
	const FJsonValueArrayType* Array = nullptr;
	return TryGetArray(Array) ? *Array : EmptyArray;
}

std::shared_ptr<FJsonObject> FJsonValue::AsObject() const
{
	std::shared_ptr<FJsonObject> Result;
	if (!TryGetObject(Result))
	{
		// This new object is not attached to the value, so fields added to it are lost once the
		// caller lets go of it.
		Result = std::make_shared<FJsonObject>();
	}
	return Result;
}

namespace
{
bool ComparePointers(const std::shared_ptr<FJsonValue>& Lhs, const std::shared_ptr<FJsonValue>& Rhs)
{
	if (!Lhs || !Rhs)
	{
		// With at least one side null, the pointers are equal only when both are null.
		return Lhs == Rhs;
	}
	return FJsonValue::CompareEqual(*Lhs, *Rhs);
}
} // namespace

bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	// The number 5 and the string "5" differ here, although TryGetNumber reads 5 from both.
	if (Lhs.Type != Rhs.Type)
	{
		return false;
	}
	switch (Lhs.Type)
	{
	case EJson::None:
	case EJson::Null:
		return true;
	case EJson::String:
		return std::get<std::string>(Lhs.Storage) == std::get<std::string>(Rhs.Storage);
	case EJson::Number:
		return std::get<double>(Lhs.Storage) == std::get<double>(Rhs.Storage);
	case EJson::Boolean:
		return std::get<bool>(Lhs.Storage) == std::get<bool>(Rhs.Storage);
	case EJson::Array:
	{
		const FJsonValueArrayType& LhsArray = std::get<FJsonValueArrayType>(Lhs.Storage);
		const FJsonValueArrayType& RhsArray = std::get<FJsonValueArrayType>(Rhs.Storage);
		if (LhsArray.size() != RhsArray.size())
		{
			return false;
		}
		for (SIZE_T Index = 0; Index < LhsArray.size(); ++Index)
		{
			if (!ComparePointers(LhsArray[Index], RhsArray[Index]))
			{
				return false;
			}
		}
		return true;
	}
	case EJson::Object:
	{
		const std::shared_ptr<FJsonObject>& LhsObject = std::get<std::shared_ptr<FJsonObject>>(Lhs.Storage);
		const std::shared_ptr<FJsonObject>& RhsObject = std::get<std::shared_ptr<FJsonObject>>(Rhs.Storage);
		// Settles null pointers and two values that share one object without walking any fields.
		if (!LhsObject || !RhsObject || LhsObject == RhsObject)
		{
			return LhsObject == RhsObject;
		}
		// The loop below looks up only the left side's fields. Without this count, {"a":1} would
		// equal {"a":1,"b":2}, as its single field is found on the right.
		if (LhsObject->Num() != RhsObject->Num())
		{
			return false;
		}
		for (const FJsonObjectField& Field : LhsObject->Values())
		{
			const std::shared_ptr<FJsonValue> Other = RhsObject->TryGetField(Field.Key);
			if (!Other || !ComparePointers(Field.Value, Other))
			{
				return false;
			}
		}
		return true;
	}
	}
	return false;
}
