// FVariant: a value of one of a few plain kinds, held as its type tag and the bytes the value is
// written to. Numbers and booleans are their little-endian bytes; a string is its length in bytes
// with the terminating zero (int32, little-endian), then its UTF-8 bytes and the zero. Readers tell
// the kinds apart by the tag alone.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

enum class EVariantTypes : int32
{
	Empty = 0,
	Bool = 2,
	Double = 8,
	Float = 10,
	Int32 = 14,
	Int64 = 15,
	String = 24,
	UInt32 = 31,
};

class FVariant
{
public:
	FVariant() = default;
	FVariant(bool bValue);
	FVariant(float Value);
	FVariant(double Value);
	FVariant(int32 Value);
	FVariant(int64 Value);
	FVariant(uint32 Value);
	FVariant(std::string_view Value);
	FVariant(const std::string& Value) : FVariant(std::string_view(Value)) {}
	FVariant(const char* Value) : FVariant(std::string_view(Value)) {}

	EVariantTypes GetType() const { return Type; }
	bool IsEmpty() const { return Type == EVariantTypes::Empty; }
	const std::vector<uint8>& GetBytes() const { return Value; }

	// The value of the kind the variant holds; asking for another kind stops the program.
	template <typename T>
	T GetValue() const;

	bool operator==(const FVariant& Other) const { return Type == Other.Type && Value == Other.Value; }

private:
	template <typename T>
	void WriteNumber(EVariantTypes InType, T Number);
	template <typename T>
	T ReadNumber(EVariantTypes Expected) const;

	EVariantTypes Type = EVariantTypes::Empty;
	std::vector<uint8> Value;
};

template <>
bool FVariant::GetValue<bool>() const;
template <>
float FVariant::GetValue<float>() const;
template <>
double FVariant::GetValue<double>() const;
template <>
int32 FVariant::GetValue<int32>() const;
template <>
int64 FVariant::GetValue<int64>() const;
template <>
uint32 FVariant::GetValue<uint32>() const;
template <>
std::string FVariant::GetValue<std::string>() const;
