// The typed page messages' field codecs. Every record lists its body keys once, in a table of
// (key, kind, member), from which both directions follow:
//
//   BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubSnappingSettingsUpdate, "snappingSettingsUpdate",
//       Field<Boolean>("enabled", &ThisRecord::bEnabled),
//       Field<Single>("distance", &ThisRecord::Distance))
//
// Writing puts the envelope (__schemaId, __typename, __version) first, then the body keys in table
// order; arrays are always written, optionals only when set. Reading never refuses: a key that is
// absent takes its kind's absent value, one that is present but not of its kind does too and is
// listed among the decoder's errors. Keys are matched ignoring letter case, and values convert as
// the JSON object's accessors convert them (a numeric text reads as a number). The envelope is
// not inspected.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubDecodeErrors.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubEnumText.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

enum class EBFLocalhubKind : uint8
{
	Guid,
	Text,
	Boolean,
	Integer,
	Single,
	Double,
	Enumeration,
	Point2D,
	Point3D,
	Record,
	Array,
	Optional,
};

namespace BFLocalhub
{
inline constexpr const char* Version = "1.0.0";

// The path of the value being read and the errors found on the way.
class FDecodeContext
{
public:
	explicit FDecodeContext(FBFLocalhubDecodeErrors& InErrors) : Errors(InErrors) {}

	void Fail(const char* Reason) { Errors.push_back(FBFLocalhubDecodeError{Path, Reason}); }

	// Appends one step to the path for as long as it lives.
	class FStep
	{
	public:
		FStep(FDecodeContext& InContext, std::string_view Key) : Context(InContext), Length(InContext.Path.size())
		{
			if (!Context.Path.empty())
			{
				Context.Path += '.';
			}
			Context.Path += Key;
		}
		FStep(FDecodeContext& InContext, std::size_t Index) : Context(InContext), Length(InContext.Path.size())
		{
			Context.Path += '[';
			Context.Path += std::to_string(Index);
			Context.Path += ']';
		}
		~FStep() { Context.Path.resize(Length); }
		FStep(const FStep&) = delete;
		FStep& operator=(const FStep&) = delete;

	private:
		FDecodeContext& Context;
		std::size_t Length;
	};

private:
	FBFLocalhubDecodeErrors& Errors;
	std::string Path;
};

// A new object holding the three envelope keys of the type.
std::shared_ptr<FJsonObject> MakeEnvelope(std::string_view TypeName);
// The object everything absent decodes from.
const FJsonObject& EmptyObject();

// One value kind: its in-memory type, how it is written and read, and its absent value.
template <typename T, typename Enable = void>
struct TValue;

template <>
struct TValue<FGuid>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Guid;
	static std::shared_ptr<FJsonValue> Write(const FGuid& Value);
	static void Read(const FJsonValue& Json, FGuid& Value, FDecodeContext& Context);
	static FGuid Absent() { return FGuid(); }
};

template <>
struct TValue<std::string>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Text;
	static std::shared_ptr<FJsonValue> Write(const std::string& Value);
	static void Read(const FJsonValue& Json, std::string& Value, FDecodeContext& Context);
	static std::string Absent() { return std::string(); }
};

template <>
struct TValue<bool>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Boolean;
	static std::shared_ptr<FJsonValue> Write(bool bValue);
	static void Read(const FJsonValue& Json, bool& bValue, FDecodeContext& Context);
	static bool Absent() { return false; }
};

// Read truncated toward zero; beyond the 32-bit range saturated and listed as an error.
template <>
struct TValue<int32>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Integer;
	static std::shared_ptr<FJsonValue> Write(int32 Value);
	static void Read(const FJsonValue& Json, int32& Value, FDecodeContext& Context);
	static int32 Absent() { return 0; }
};

// Written widened to a double, read rounded to the nearest float.
template <>
struct TValue<float>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Single;
	static std::shared_ptr<FJsonValue> Write(float Value);
	static void Read(const FJsonValue& Json, float& Value, FDecodeContext& Context);
	static float Absent() { return 0.0f; }
};

template <>
struct TValue<double>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Double;
	static std::shared_ptr<FJsonValue> Write(double Value);
	static void Read(const FJsonValue& Json, double& Value, FDecodeContext& Context);
	static double Absent() { return 0.0; }
};

// {"x", "y"}; a missing coordinate reads as 0.
template <>
struct TValue<FVector2D>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Point2D;
	static std::shared_ptr<FJsonValue> Write(const FVector2D& Value);
	static void Read(const FJsonValue& Json, FVector2D& Value, FDecodeContext& Context);
	static FVector2D Absent() { return FVector2D(0.0, 0.0); }
};

// {"x", "y", "z"}.
template <>
struct TValue<FVector>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Point3D;
	static std::shared_ptr<FJsonValue> Write(const FVector& Value);
	static void Read(const FJsonValue& Json, FVector& Value, FDecodeContext& Context);
	static FVector Absent() { return FVector(0.0, 0.0, 0.0); }
};

// A one-byte reflected enumeration by its enumerator's text; 255 when none matches.
std::shared_ptr<FJsonValue> WriteEnumeration(const UEnum& Enum, uint8 Value);
uint8 ReadEnumeration(const UEnum& Enum, const FJsonValue& Json, FDecodeContext& Context);

template <typename TEnum>
struct TValue<TEnum, std::enable_if_t<std::is_enum_v<TEnum>>>
{
	static_assert(sizeof(TEnum) == 1, "typed messages carry one-byte enumerations");
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Enumeration;
	static std::shared_ptr<FJsonValue> Write(TEnum Value) { return WriteEnumeration(*StaticEnum<TEnum>(), static_cast<uint8>(Value)); }
	static void Read(const FJsonValue& Json, TEnum& Value, FDecodeContext& Context)
	{
		Value = static_cast<TEnum>(ReadEnumeration(*StaticEnum<TEnum>(), Json, Context));
	}
	static TEnum Absent() { return static_cast<TEnum>(BF::LocalhubNoEnumerator); }
};

// A nested record through a shared pointer that decoding always sets.
template <typename RecordType>
struct TValue<std::shared_ptr<RecordType>>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Record;
	static std::shared_ptr<FJsonValue> Write(const std::shared_ptr<RecordType>& Value)
	{
		return std::make_shared<FJsonValueObject>(Value != nullptr ? Value->ToJson() : RecordType().ToJson());
	}
	static void Read(const FJsonValue& Json, std::shared_ptr<RecordType>& Value, FDecodeContext& Context)
	{
		std::shared_ptr<FJsonObject> Object;
		if (!Json.TryGetObject(Object))
		{
			Context.Fail("not an object");
			Value = Absent();
			return;
		}
		Value = std::make_shared<RecordType>(RecordType::DecodeFrom(*Object, Context));
	}
	static std::shared_ptr<RecordType> Absent()
	{
		FBFLocalhubDecodeErrors Ignored;
		FDecodeContext Context(Ignored);
		return std::make_shared<RecordType>(RecordType::DecodeFrom(EmptyObject(), Context));
	}
};

// Elements in order; an element of the wrong JSON type keeps its place with its absent value.
template <typename ElementType>
struct TValue<std::vector<ElementType>>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Array;
	static std::shared_ptr<FJsonValue> Write(const std::vector<ElementType>& Values)
	{
		FJsonValueArrayType Array;
		Array.reserve(Values.size());
		for (const ElementType& Value : Values)
		{
			Array.push_back(TValue<ElementType>::Write(Value));
		}
		return std::make_shared<FJsonValueArray>(std::move(Array));
	}
	static void Read(const FJsonValue& Json, std::vector<ElementType>& Values, FDecodeContext& Context)
	{
		Values.clear();
		const FJsonValueArrayType* Array = nullptr;
		if (!Json.TryGetArray(Array))
		{
			Context.Fail("not an array");
			return;
		}
		Values.reserve(Array->size());
		for (std::size_t Index = 0; Index < Array->size(); ++Index)
		{
			const FDecodeContext::FStep Step(Context, Index);
			ElementType& Element = Values.emplace_back(TValue<ElementType>::Absent());
			if ((*Array)[Index] != nullptr)
			{
				TValue<ElementType>::Read(*(*Array)[Index], Element, Context);
			}
		}
	}
	static std::vector<ElementType> Absent() { return {}; }
};

// Written only when set; set only when its key is present (a present null sets the absent value).
template <typename ValueType>
struct TValue<std::optional<ValueType>>
{
	static constexpr EBFLocalhubKind Kind = EBFLocalhubKind::Optional;
	static std::optional<ValueType> Absent() { return std::nullopt; }
};

// One row of a record's table.
template <typename RecordType, typename MemberType>
struct TField
{
	const char* Key;
	MemberType RecordType::*Member;
};

template <EBFLocalhubKind Kind, typename RecordType, typename MemberType>
constexpr TField<RecordType, MemberType> Field(const char* Key, MemberType RecordType::*Member)
{
	static_assert(TValue<MemberType>::Kind == Kind, "the table names another kind than the member holds");
	return TField<RecordType, MemberType>{Key, Member};
}

template <typename RecordType, typename MemberType>
void WriteField(FJsonObject& Json, const RecordType& Record, const TField<RecordType, MemberType>& Row)
{
	const MemberType& Value = Record.*Row.Member;
	if constexpr (TValue<MemberType>::Kind == EBFLocalhubKind::Optional)
	{
		if (Value.has_value())
		{
			Json.SetField(Row.Key, TValue<typename MemberType::value_type>::Write(*Value));
		}
	}
	else
	{
		Json.SetField(Row.Key, TValue<MemberType>::Write(Value));
	}
}

template <typename RecordType, typename MemberType>
void ReadField(const FJsonObject& Json, RecordType& Record, const TField<RecordType, MemberType>& Row, FDecodeContext& Context)
{
	MemberType& Value = Record.*Row.Member;
	Value = TValue<MemberType>::Absent();
	const std::shared_ptr<FJsonValue> Present = Json.TryGetField(Row.Key);
	if (Present == nullptr)
	{
		return;
	}
	const FDecodeContext::FStep Step(Context, Row.Key);
	if constexpr (TValue<MemberType>::Kind == EBFLocalhubKind::Optional)
	{
		using FInner = TValue<typename MemberType::value_type>;
		Value = FInner::Absent();
		FInner::Read(*Present, *Value, Context);
	}
	else
	{
		TValue<MemberType>::Read(*Present, Value, Context);
	}
}

template <typename RecordType, typename... Rows>
std::shared_ptr<FJsonObject> WriteRecord(std::string_view TypeName, const RecordType& Record, const std::tuple<Rows...>& Table)
{
	std::shared_ptr<FJsonObject> Json = MakeEnvelope(TypeName);
	std::apply([&](const Rows&... Row) { (WriteField(*Json, Record, Row), ...); }, Table);
	return Json;
}

template <typename RecordType, typename... Rows>
RecordType ReadRecord(const FJsonObject& Json, const std::tuple<Rows...>& Table, FDecodeContext& Context)
{
	RecordType Record;
	std::apply([&](const Rows&... Row) { (ReadField(Json, Record, Row, Context), ...); }, Table);
	return Record;
}
}

// Declares a record's codecs inside its struct.
#define BF_LOCALHUB_RECORD(Type) \
	static const char* const TypeName; \
	std::shared_ptr<FJsonObject> ToJson() const; \
	static Type FromJson(const FJsonObject& Json); \
	/* A null object decodes as an empty one. */ \
	static Type FromJson(const std::shared_ptr<FJsonObject>& Json); \
	[[nodiscard]] static TBFLocalhubDecoded<Type> Decode(const FJsonObject& Json); \
	static Type DecodeFrom(const FJsonObject& Json, BFLocalhub::FDecodeContext& Context);

// The codecs that need no table, written around DecodeFrom and ToJson.
#define BF_IMPLEMENT_LOCALHUB_RECORD_ENTRY_POINTS(Type, TypeNameText) \
	const char* const Type::TypeName = TypeNameText; \
	Type Type::FromJson(const FJsonObject& Json) { return Decode(Json).Record; } \
	Type Type::FromJson(const std::shared_ptr<FJsonObject>& Json) \
	{ \
		return FromJson(Json != nullptr ? *Json : BFLocalhub::EmptyObject()); \
	} \
	TBFLocalhubDecoded<Type> Type::Decode(const FJsonObject& Json) \
	{ \
		TBFLocalhubDecoded<Type> Decoded; \
		BFLocalhub::FDecodeContext Context(Decoded.Errors); \
		Decoded.Record = DecodeFrom(Json, Context); \
		return Decoded; \
	}

// Defines a record's codecs from its table, in a source file.
#define BF_IMPLEMENT_LOCALHUB_RECORD(Type, TypeNameText, ...) \
	BF_IMPLEMENT_LOCALHUB_RECORD_ENTRY_POINTS(Type, TypeNameText) \
	namespace BFLocalhubTables \
	{ \
	inline auto Type##Table() \
	{ \
		using ThisRecord [[maybe_unused]] = Type; \
		using enum EBFLocalhubKind; \
		using BFLocalhub::Field; \
		return std::make_tuple(__VA_ARGS__); \
	} \
	} \
	std::shared_ptr<FJsonObject> Type::ToJson() const { return BFLocalhub::WriteRecord(TypeName, *this, BFLocalhubTables::Type##Table()); } \
	Type Type::DecodeFrom(const FJsonObject& Json, BFLocalhub::FDecodeContext& Context) \
	{ \
		return BFLocalhub::ReadRecord<Type>(Json, BFLocalhubTables::Type##Table(), Context); \
	}
