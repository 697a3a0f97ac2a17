/*
 * Packs values into a tagged byte vector and reads them back. Constructors set the tag and bytes
 * together, and each GetValue specialisation names the tag it expects before copying bytes out.
 * The tag thus decides how many bytes a read may take, and strings reuse the number path for their
 * length prefix.
 */
#include "Platform/Object/Variant.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <bit>
#include <cstring>

namespace
{
// The value's bytes replaced by the little-endian bytes of Number and then Tail.
template <typename T>
void WriteLittleEndian(std::vector<uint8>& Bytes, T Number, std::string_view Tail = {})
{
	static_assert(std::endian::native == std::endian::little, "the bytes are little-endian copies of native values");
	// Resizing to the exact size drops any earlier content, so equal values of one kind have equal
	// byte counts.
	Bytes.resize(sizeof(T) + Tail.size());
	std::memcpy(Bytes.data(), &Number, sizeof(T));
	// An empty view may have a null data pointer, which must not be passed to memcpy.
	if (!Tail.empty())
	{
		std::memcpy(Bytes.data() + sizeof(T), Tail.data(), Tail.size());
	}
}

const char* TypeName(EVariantTypes Type)
{
	switch (Type)
	{
	case EVariantTypes::Empty: return "Empty";
	case EVariantTypes::Bool: return "Bool";
	case EVariantTypes::Double: return "Double";
	case EVariantTypes::Float: return "Float";
	case EVariantTypes::Int32: return "Int32";
	case EVariantTypes::Int64: return "Int64";
	case EVariantTypes::String: return "String";
	case EVariantTypes::UInt32: return "UInt32";
	}
	// Reached for a tag value that matches no enumerator, such as one cast from an integer.
	return "Unknown";
}

void CheckType(EVariantTypes Held, EVariantTypes Expected)
{
	checkf(Held == Expected, "FVariant holds a %s, not a %s", TypeName(Held), TypeName(Expected));
}
}

template <typename T>
void FVariant::WriteNumber(EVariantTypes InType, T Number)
{
	Type = InType;
	WriteLittleEndian(Value, Number);
}

template <typename T>
T FVariant::ReadNumber(EVariantTypes Expected) const
{
	// Must come before the copy: a Float holds 4 bytes, so reading it as a Double would run 4
	// bytes past the end.
	CheckType(Type, Expected);
	T Number{};
	// Copied rather than cast, as the byte vector holds no object of type T to point at.
	std::memcpy(&Number, Value.data(), sizeof(T));
	return Number;
}

// Stored as one uint8 of 0 or 1, so the bytes do not depend on the size of bool.
FVariant::FVariant(bool bValue) { WriteNumber<uint8>(EVariantTypes::Bool, bValue ? 1 : 0); }
FVariant::FVariant(float Number) { WriteNumber(EVariantTypes::Float, Number); }
FVariant::FVariant(double Number) { WriteNumber(EVariantTypes::Double, Number); }
FVariant::FVariant(int32 Number) { WriteNumber(EVariantTypes::Int32, Number); }
FVariant::FVariant(int64 Number) { WriteNumber(EVariantTypes::Int64, Number); }
FVariant::FVariant(uint32 Number) { WriteNumber(EVariantTypes::UInt32, Number); }

FVariant::FVariant(std::string_view Text)
{
	Type = EVariantTypes::String;
	// The count includes the terminating zero added below. "Hi" gives count 3 and the bytes 03 00
	// 00 00 48 69 00; an empty text gives count 1 and five bytes.
	WriteLittleEndian(Value, static_cast<int32>(Text.size() + 1), Text);
	Value.push_back(0);
}

template <>
bool FVariant::GetValue<bool>() const
{
	return ReadNumber<uint8>(EVariantTypes::Bool) != 0;
}
template <>
float FVariant::GetValue<float>() const
{
	return ReadNumber<float>(EVariantTypes::Float);
}
template <>
double FVariant::GetValue<double>() const
{
	return ReadNumber<double>(EVariantTypes::Double);
}
template <>
int32 FVariant::GetValue<int32>() const
{
	return ReadNumber<int32>(EVariantTypes::Int32);
}
template <>
int64 FVariant::GetValue<int64>() const
{
	return ReadNumber<int64>(EVariantTypes::Int64);
}
template <>
uint32 FVariant::GetValue<uint32>() const
{
	return ReadNumber<uint32>(EVariantTypes::UInt32);
}
template <>
std::string FVariant::GetValue<std::string>() const
{
	const int32 Count = ReadNumber<int32>(EVariantTypes::String);
	// The length comes from the prefix less the terminator, so zero bytes inside the text survive.
	return std::string(reinterpret_cast<const char*>(Value.data() + sizeof(int32)), static_cast<std::size_t>(Count - 1));
}
