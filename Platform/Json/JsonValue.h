// One JSON value: none, null, string, number, boolean, array or object. Values are held by
// shared pointer and are immutable once made; an object value shares its (mutable) object.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class FJsonObject;
class FJsonValue;

// None is no JSON kind: it marks "any type" in typed field queries and a value that was never set.
enum class EJson : uint8
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object,
};

using FJsonValueArrayType = std::vector<std::shared_ptr<FJsonValue>>;

class FJsonValue
{
public:
	EJson GetType() const { return Type; }
	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	// The TryGet family converts between kinds where the conversion is defined:
	// - string: a string as it is; a number in the writer's number text ("5", "0.5", "1e21");
	//   a boolean as "true" or "false";
	// - number: a finite number; a numeric string (FJsonNumberText::TryParseNumeric, so "5" and
	//   "-2.5e3" but not " 5" or "5x"); a boolean as 1 or 0; a number that is not finite gives
	//   false. Integers are then truncated toward zero and saturated (TruncateToInteger);
	//   floats round to the nearest float, staying within the float range;
	// - boolean: a boolean; a number as "not zero"; the string "true" or "false" in any letter case;
	// - array and object: only their own kind.
	// Callers that must tell kinds apart test GetType() (or FJsonObject::HasTypedField) first.
	bool TryGetString(std::string& OutString) const;
	bool TryGetNumber(double& OutNumber) const;
	bool TryGetNumber(float& OutNumber) const;
	bool TryGetNumber(int32& OutNumber) const { return TryGetInteger(OutNumber); }
	bool TryGetNumber(uint32& OutNumber) const { return TryGetInteger(OutNumber); }
	bool TryGetNumber(int64& OutNumber) const { return TryGetInteger(OutNumber); }
	bool TryGetNumber(uint64& OutNumber) const { return TryGetInteger(OutNumber); }
	bool TryGetBool(bool& bOutBool) const;
	bool TryGetArray(const FJsonValueArrayType*& OutArray) const;
	bool TryGetObject(std::shared_ptr<FJsonObject>& OutObject) const;

	// The As family gives the kind's empty value where TryGet fails: "", 0, false, an empty
	// array, and a new empty object (never a null pointer).
	std::string AsString() const;
	double AsNumber() const;
	bool AsBool() const;
	const FJsonValueArrayType& AsArray() const;
	std::shared_ptr<FJsonObject> AsObject() const;

	// Same kind and equal content: numbers by ==, strings byte for byte, arrays element by
	// element in order, objects by field set (field order does not matter).
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);

	// A double truncated toward zero and saturated to T's range; NaN gives 0.
	template <typename T>
	static T TruncateToInteger(double Value);

protected:
	struct FNullTag
	{
	};
	using FStorage = std::variant<std::monostate, FNullTag, std::string, double, bool, FJsonValueArrayType,
		std::shared_ptr<FJsonObject>>;

	FJsonValue() = default;
	template <typename T, typename... ArgTypes>
	FJsonValue(EJson InType, std::in_place_type_t<T> Kind, ArgTypes&&... Args)
		: Type(InType), Storage(Kind, std::forward<ArgTypes>(Args)...)
	{
	}

private:
	template <typename T>
	bool TryGetInteger(T& OutNumber) const
	{
		double Number = 0.0;
		if (!TryGetNumber(Number))
		{
			return false;
		}
		OutNumber = TruncateToInteger<T>(Number);
		return true;
	}

	EJson Type = EJson::None;
	FStorage Storage;

	friend class FJsonWriter;
};

template <typename T>
T FJsonValue::TruncateToInteger(double Value)
{
	static_assert(std::is_integral_v<T>);
	if (std::isnan(Value))
	{
		return 0;
	}
	// Both bounds are exact doubles: the minimum is 0 or -2^k, and max + 1 is 2^k.
	constexpr double Lowest = static_cast<double>(std::numeric_limits<T>::min());
	constexpr double AboveHighest = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
	if (Value <= Lowest)
	{
		return std::numeric_limits<T>::min();
	}
	if (Value >= AboveHighest)
	{
		return std::numeric_limits<T>::max();
	}
	return static_cast<T>(Value);
}

// The kinds below only name constructors; they add no state, so a value is used through
// FJsonValue alone.
class FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull() : FJsonValue(EJson::Null, std::in_place_type<FNullTag>) {}
};

class FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(std::string InValue)
		: FJsonValue(EJson::String, std::in_place_type<std::string>, std::move(InValue))
	{
	}
	explicit FJsonValueString(std::string_view InValue)
		: FJsonValue(EJson::String, std::in_place_type<std::string>, InValue)
	{
	}
	explicit FJsonValueString(const char* InValue)
		: FJsonValue(EJson::String, std::in_place_type<std::string>, InValue)
	{
	}
};

class FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InValue) : FJsonValue(EJson::Number, std::in_place_type<double>, InValue)
	{
	}
};

class FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool bInValue)
		: FJsonValue(EJson::Boolean, std::in_place_type<bool>, bInValue)
	{
	}
};

class FJsonValueArray : public FJsonValue
{
public:
	explicit FJsonValueArray(FJsonValueArrayType InValue)
		: FJsonValue(EJson::Array, std::in_place_type<FJsonValueArrayType>, std::move(InValue))
	{
	}
};

// A null object pointer is kept as given; the writer refuses it.
class FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(std::shared_ptr<FJsonObject> InValue)
		: FJsonValue(EJson::Object, std::in_place_type<std::shared_ptr<FJsonObject>>, std::move(InValue))
	{
	}
};
