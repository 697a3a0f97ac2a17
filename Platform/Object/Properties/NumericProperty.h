// Numeric members: the integer kinds int8..int64 and uint8..uint64, float and double, with the
// engine's names (FIntProperty is int32, FByteProperty is uint8).
#pragma once

#include "Platform/Object/Properties/PropertyTemplate.h"

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

class UEnum;

// Lets callers read and write a number without knowing its C++ type: they go through int64, uint64
// or double and the concrete property converts. FEnumProperty relies on this to reach an enum's
// stored integer.
class FNumericProperty : public FProperty
{
public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const = 0;
	virtual bool IsInteger() const = 0;
	virtual bool IsSigned() const = 0;
	// The enum of an enum stored as a plain byte; none for the other numbers.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }

	// Writes the value converted to the property's type (integers wrap as native casts do).
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	// Pass an exact int64 or uint64: a plain int argument converts equally well to both overloads,
	// so the call would be ambiguous.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;

	// Decimal text; false when the text is not a number of this kind.
	virtual bool SetNumericPropertyValueFromString(void* Data, std::string_view Text) const = 0;
	virtual std::string GetNumericPropertyValueToString(const void* Data) const = 0;

	void ExportTextItem(std::string& Out, const void* Value) const override { Out += GetNumericPropertyValueToString(Value); }
	// The text goes to the parser as given; unlike in FEnumProperty, no trimming happens here.
	bool ImportText(std::string_view Text, void* Value) const override { return SetNumericPropertyValueFromString(Value, Text); }
};

namespace NumericPropertyText
{
	// The integer parsers work at 64 bits; the range check and the narrowing to the member's type
	// are left to SetNumericPropertyValueFromString.
	bool ParseSigned(std::string_view Text, int64& Out);
	bool ParseUnsigned(std::string_view Text, uint64& Out);
	bool ParseDouble(std::string_view Text, double& Out);
	std::string FormatDouble(double Value);
	std::string FormatFloat(float Value);
}

// Implements the numeric interface for one native type; if constexpr picks the conversion at
// compile time, so the branches for other kinds of T are not instantiated.
template <typename T>
class TProperty_Numeric : public TProperty<FNumericProperty, T>
{
	using Base = TProperty<FNumericProperty, T>;

public:
	TProperty_Numeric(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags)
		: Base(InOwner, InName, InOffset, InFlags | CPF_ZeroConstructor)
	{
	}

	bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
	bool IsInteger() const override { return std::is_integral_v<T>; }
	bool IsSigned() const override { return std::is_signed_v<T>; }

	// A narrower integer keeps the low bits: 300 written to a uint8 is stored as 44. Saturation
	// applies to doubles, not here.
	void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<T*>(Data) = static_cast<T>(Value); }
	void SetIntPropertyValue(void* Data, uint64 Value) const override { *static_cast<T*>(Data) = static_cast<T>(Value); }
	void SetFloatingPointPropertyValue(void* Data, double Value) const override
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			*static_cast<T*>(Data) = static_cast<T>(Value);
		}
		else
		{
			*static_cast<T*>(Data) = SaturatingCast(Value);
		}
	}
	// A floating-point member loses its fraction here: 2.9 reads as 2 and -2.9 as -2.
	int64 GetSignedIntPropertyValue(const void* Data) const override { return static_cast<int64>(*static_cast<const T*>(Data)); }
	uint64 GetUnsignedIntPropertyValue(const void* Data) const override { return static_cast<uint64>(*static_cast<const T*>(Data)); }
	// A 64-bit integer beyond 2^53 in magnitude may be rounded, since a double has 53 bits of
	// precision.
	double GetFloatingPointPropertyValue(const void* Data) const override { return static_cast<double>(*static_cast<const T*>(Data)); }

	bool SetNumericPropertyValueFromString(void* Data, std::string_view Text) const override
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			double Value = 0.0;
			if (!NumericPropertyText::ParseDouble(Text, Value))
			{
				return false;
			}
			*static_cast<T*>(Data) = static_cast<T>(Value);
		}
		else if constexpr (std::is_signed_v<T>)
		{
			int64 Value = 0;
			// The range is tested at 64 bits before the cast, so for int8 the text 200 is refused
			// rather than wrapped to -56. On failure the stored value is left untouched.
			if (!NumericPropertyText::ParseSigned(Text, Value) || Value < std::numeric_limits<T>::min()
				|| Value > std::numeric_limits<T>::max())
			{
				return false;
			}
			*static_cast<T*>(Data) = static_cast<T>(Value);
		}
		else
		{
			uint64 Value = 0;
			// The upper bound is enough, as an unsigned value cannot be below zero: 256 is refused
			// for uint8.
			if (!NumericPropertyText::ParseUnsigned(Text, Value) || Value > std::numeric_limits<T>::max())
			{
				return false;
			}
			*static_cast<T*>(Data) = static_cast<T>(Value);
		}
		return true;
	}

	std::string GetNumericPropertyValueToString(const void* Data) const override
	{
		const T Value = *static_cast<const T*>(Data);
		if constexpr (std::is_same_v<T, float>)
		{
			// A float is handed over as a float, without first being widened to double.
			return NumericPropertyText::FormatFloat(Value);
		}
		else if constexpr (std::is_same_v<T, double>)
		{
			return NumericPropertyText::FormatDouble(Value);
		}
		else
		{
			// int8 and uint8 promote to int here, so the value 65 is written as 65 and not as the
			// letter A.
			return std::to_string(Value);
		}
	}

private:
	// Out-of-range and NaN doubles land on the nearest bound (NaN on 0) instead of undefined behaviour.
	static T SaturatingCast(double Value)
	{
		// NaN differs from itself. It must be caught first, because it fails both bound
		// comparisons below and would reach the cast.
		if (!(Value == Value))
		{
			return 0;
		}
		// Exact for each integer type, being zero or a negative power of two.
		constexpr double Lowest = static_cast<double>(std::numeric_limits<T>::min());
		// One past the maximum, so that fractions just above the maximum still truncate to it: for
		// uint8 this is 256, and 255.9 gives 255. For int64 the maximum already rounds up to 2^63
		// and adding 1.0 leaves it there, which is still the first value out of range.
		constexpr double AboveHighest = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
		if (Value <= Lowest)
		{
			return std::numeric_limits<T>::min();
		}
		// The test must include equality, since AboveHighest itself does not fit in T.
		if (Value >= AboveHighest)
		{
			return std::numeric_limits<T>::max();
		}
		return static_cast<T>(Value);
	}
};

// Each generated class inherits the constructor and adds its type name. FByteProperty is written
// out separately below, since it also carries an enum.
#define BF_DECLARE_NUMERIC_PROPERTY(ClassName, CppType, TypeText) \
	class ClassName : public TProperty_Numeric<CppType> \
	{ \
	public: \
		using TProperty_Numeric::TProperty_Numeric; \
		std::string GetCPPType() const override { return TypeText; } \
	};

BF_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, "int8")
BF_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, "int16")
BF_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, "int32")
BF_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, "int64")
BF_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, "uint16")
BF_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, "uint32")
BF_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, "uint64")
BF_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, "float")
BF_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, "double")

#undef BF_DECLARE_NUMERIC_PROPERTY

// uint8, which the engine also uses for enums stored as plain bytes.
class FByteProperty : public TProperty_Numeric<uint8>
{
public:
	FByteProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum = nullptr)
		: TProperty_Numeric(InOwner, InName, InOffset, InFlags)
		, Enum(InEnum)
	{
	}

	std::string GetCPPType() const override;
	UEnum* GetIntPropertyEnum() const override { return Enum; }
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

	// Not owned; null means the byte is a plain number.
	UEnum* Enum;
};

// The property kind of each native number type.
template <typename T>
struct TNumericPropertyFor;
// The primary template has no definition, so asking for an unlisted type such as bool fails to
// compile. A further number type needs its own specialisation.
template <>
struct TNumericPropertyFor<int8>
{
	using Type = FInt8Property;
};
template <>
struct TNumericPropertyFor<int16>
{
	using Type = FInt16Property;
};
template <>
struct TNumericPropertyFor<int32>
{
	using Type = FIntProperty;
};
template <>
struct TNumericPropertyFor<int64>
{
	using Type = FInt64Property;
};
template <>
struct TNumericPropertyFor<uint8>
{
	using Type = FByteProperty;
};
template <>
struct TNumericPropertyFor<uint16>
{
	using Type = FUInt16Property;
};
template <>
struct TNumericPropertyFor<uint32>
{
	using Type = FUInt32Property;
};
template <>
struct TNumericPropertyFor<uint64>
{
	using Type = FUInt64Property;
};
template <>
struct TNumericPropertyFor<float>
{
	using Type = FFloatProperty;
};
template <>
struct TNumericPropertyFor<double>
{
	using Type = FDoubleProperty;
};
