/*
 * Builds typed entries in a record's property map, reads them back by exact type, and converts
 * roles, framing types and bracing patterns between their stored and in-memory forms. Ids are
 * derived from the owning record's id and the field number, not from the value, so writing a field
 * again keeps its entry's id. The adders all end in SetEntry, and the typed lookups all rest on
 * HoldsEntryOfType, so a missing field, a null entry and an entry of another type look the same to
 * a reader.
 */
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace BFCrdtProducts
{
namespace
{
// Creates the object through the schema type table. The static cast relies on the slot at
// StaticTypeId creating exactly ValueObjectType; a wrong pairing would not be noticed here.
// Writing field 7 first as true and then as false leaves one entry, holding false, under the same
// id.
template <typename ValueObjectType, typename ValueType>
void AddEntry(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, ValueType Value)
{
	const std::shared_ptr<FBFSchemaObject> Created = BFSchema::GetSchemaTypeTable()[ValueObjectType::StaticTypeId].Create();
	const std::shared_ptr<ValueObjectType> Entry = std::static_pointer_cast<ValueObjectType>(Created);
	Entry->Id = FBFGuidUtils::MixSeed(RecordId, static_cast<uint32>(Field));
	Entry->Value = Value;
	SetEntry(Properties, Field, Entry);
}

// Takes a finished id instead of deriving one, because a unit part's id comes from its entry and
// not from the record and field.
template <typename ValueObjectType>
std::shared_ptr<ValueObjectType> MakeEntry(const FGuid& Id)
{
	auto Entry = ValueObjectType::Create();
	Entry->Id = Id;
	return Entry;
}

bool HoldsEntryOfType(const FBFSchemaParameterMap& Properties, int32 Field, int32 TypeId)
{
	// Find gives the address of the stored pointer, so two things can be null: the slot when the
	// field is absent, and the pointer inside it.
	const std::shared_ptr<FBFSchemaObject>* Entry = Properties.Find(static_cast<EBFStructuralParameter>(Field));
	return Entry != nullptr && *Entry != nullptr && (*Entry)->GetTypeId() == TypeId;
}

// The type id test is what makes the static cast valid. The returned pointer is borrowed from the
// map and must not be kept once the field may be replaced; FindValue copies the value out at once
// for that reason.
template <typename ValueObjectType>
const ValueObjectType* FindEntryOfType(const FBFSchemaParameterMap& Properties, int32 Field)
{
	if (!HoldsEntryOfType(Properties, Field, ValueObjectType::StaticTypeId))
	{
		return nullptr;
	}
	return static_cast<const ValueObjectType*>(Properties.Find(static_cast<EBFStructuralParameter>(Field))->get());
}

template <typename ValueObjectType>
auto FindValue(const FBFSchemaParameterMap& Properties, int32 Field) -> std::optional<decltype(ValueObjectType::Value)>
{
	const ValueObjectType* Entry = FindEntryOfType<ValueObjectType>(Properties, Field);
	return Entry != nullptr ? std::optional(Entry->Value) : std::nullopt;
}
}

void AddEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, bool bValue)
{
	AddEntry<BFSchema::properties::bool_>(Properties, RecordId, Field, bValue);
}

void AddInt32EntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, int32 Value)
{
	AddEntry<BFSchema::properties::int_>(Properties, RecordId, Field, Value);
}

void AddEnumEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, std::string_view EnumName, std::string_view Value)
{
	auto Entry = MakeEntry<BFSchema::properties::enum_>(FBFGuidUtils::MixSeed(RecordId, static_cast<uint32>(Field)));
	// Both views are copied into the entry, so the caller's text need not outlive the call.
	Entry->EnumName = std::string(EnumName);
	Entry->Value = std::string(Value);
	SetEntry(Properties, Field, std::move(Entry));
}

void AddNumericEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, float Value, int32 Dimension,
	int32 NativeUnit, int32 Exponent)
{
	// Hashed once, on the first call, and reused. The seed is part of every unit part's id, so
	// another spelling would give new ids to the units of records written later.
	static const uint32 UnitPartSeed = FCrc::Strihash_DEPRECATED("UnitPart");
	auto Entry = MakeEntry<BFSchema::properties::numeric>(FBFGuidUtils::MixSeed(RecordId, static_cast<uint32>(Field)));
	Entry->Value = Value;
	// Entry->Id must be set by now, since the unit's id is mixed from it. Units of two fields
	// therefore get their ids from different seeds.
	auto Unit = MakeEntry<BFSchema::properties::unitPart>(FBFGuidUtils::MixSeed(Entry->Id, UnitPartSeed));
	Unit->Dimension = static_cast<BFSchema::EUnitDimension>(Dimension);
	Unit->NativeUnit = static_cast<BFSchema::ENativeUnit>(NativeUnit);
	Unit->Exponent = Exponent;
	Entry->Unit.push_back(std::move(Unit));
	SetEntry(Properties, Field, std::move(Entry));
}

// Field numbers are cast to the parameter enum without a range test, so the number has to come
// from a caller that knows the schema.
void SetEntry(FBFSchemaParameterMap& Properties, int32 Field, std::shared_ptr<FBFSchemaObject> Entry)
{
	Properties.Add(static_cast<EBFStructuralParameter>(Field), std::move(Entry));
}

bool HoldsBoolEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return HoldsEntryOfType(Properties, Field, BFSchema::properties::bool_::StaticTypeId);
}

bool HoldsEnumEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return HoldsEntryOfType(Properties, Field, BFSchema::properties::enum_::StaticTypeId);
}

bool HoldsNumericEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return HoldsEntryOfType(Properties, Field, BFSchema::properties::numeric::StaticTypeId);
}

std::optional<bool> FindBoolEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return FindValue<BFSchema::properties::bool_>(Properties, Field);
}

std::optional<std::string> FindEnumEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return FindValue<BFSchema::properties::enum_>(Properties, Field);
}

std::optional<float> FindNumericEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return FindValue<BFSchema::properties::numeric>(Properties, Field);
}

std::optional<std::string> FindStringEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	return FindValue<BFSchema::properties::string>(Properties, Field);
}

std::optional<int32> FindIntegerEntry(const FBFSchemaParameterMap& Properties, int32 Field)
{
	// A field has one entry, so at most one of the two lookups succeeds. An int 5 gives 5, a
	// numeric 2.9 gives 2 and -2.9 gives -2; a numeric of 3e9 gives 2147483647. The clamp works in
	// double because a float cannot hold 2147483647 exactly.
	if (const std::optional<int32> Value = FindValue<BFSchema::properties::int_>(Properties, Field))
	{
		return Value;
	}
	if (const std::optional<float> Value = FindNumericEntry(Properties, Field))
	{
		// Out-of-range numbers would make the conversion undefined; they clamp instead.
		return static_cast<int32>(std::clamp(static_cast<double>(*Value), -2147483648.0, 2147483647.0));
	}
	return std::nullopt;
}

FGuid MakePrecursorRecordId(const FGuid& AssemblyInstanceId, int32 Position)
{
	// The position is mixed in first, then the tag is hashed on top. Without the tag, position 3
	// would get the very id that a property entry of field 3 derives from the same GUID.
	return FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(AssemblyInstanceId, static_cast<uint32>(Position)), std::string_view("productPrecursor"));
}

int32 ParseFramingType(std::string_view Text)
{
	return FStringUtils::Equals(Text, "platform", ESearchCase::IgnoreCase) ? 1 : 0;
}

EBFStructuralRole RoleFromIndex(int32 Index)
{
	// Document numbers start at 0 while the enum keeps a value for Undefined, hence the shift by
	// one. Number 0 becomes the role of value 1 and 22 the role of value 23; -1 and 23 both become
	// Undefined.
	constexpr int32 LastDocumentRole = static_cast<int32>(EBFStructuralRole::FloorToContinuousWallConnector) - 1;
	return Index >= 0 && Index <= LastDocumentRole ? static_cast<EBFStructuralRole>(Index + 1) : EBFStructuralRole::Undefined;
}

int32 RoleToIndex(EBFStructuralRole Role)
{
	const int32 Value = static_cast<int32>(Role);
	// Answer 0 is ambiguous, as it also stands for roles outside the range. A caller that must
	// tell Undefined apart has to test the role before converting.
	return Value >= static_cast<int32>(EBFStructuralRole::PrimaryBeam) && Value <= static_cast<int32>(EBFStructuralRole::Count) ? Value - 1 : 0;
}

std::optional<EBFBracingPattern> ParseBracingPattern(std::string& Text)
{
	if (!Text.empty())
	{
		// Changes the caller's string, and the change stays even when no name matches: "diagonal"
		// comes back as "Diagonal". The cast to unsigned char is needed because toupper is
		// undefined for negative char values.
		Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
	}
	const UEnum& Enum = *StaticEnum<EBFBracingPattern>();
	const int32 Index = Enum.GetIndexByNameString(Text);
	if (Index == INDEX_NONE)
	{
		return std::nullopt;
	}
	// The index is only a position in the enum's list, so the value is fetched from it rather than
	// cast from the index.
	return static_cast<EBFBracingPattern>(Enum.GetValueByIndex(Index));
}

EBFBracingPattern BracingPatternFromDocumentText(std::string_view Text)
{
	// V needs no row because it is the fallback. Unlike ParseBracingPattern this lookup cannot
	// fail and leaves the text alone, so an unknown word cannot be told from a real V.
	constexpr std::pair<std::string_view, EBFBracingPattern> Named[] = {
		{"invertedV", EBFBracingPattern::InvertedV},
		{"diagonal", EBFBracingPattern::Diagonal},
		{"cross", EBFBracingPattern::Cross},
		{"eccentric", EBFBracingPattern::Eccentric},
	};
	for (const auto& [Name, Pattern] : Named)
	{
		if (FStringUtils::Equals(Text, Name, ESearchCase::IgnoreCase))
		{
			return Pattern;
		}
	}
	return EBFBracingPattern::V;
}
}
