#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"

#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <cctype>

namespace BFCrdtProducts
{
namespace
{
template <typename ValueObjectType, typename ValueType>
void AddEntry(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, ValueType Value)
{
	const std::shared_ptr<FBFSchemaObject> Created = BFSchema::GetSchemaTypeTable()[ValueObjectType::StaticTypeId].Create();
	const std::shared_ptr<ValueObjectType> Entry = std::static_pointer_cast<ValueObjectType>(Created);
	Entry->Id = FBFGuidUtils::MixSeed(RecordId, static_cast<uint32>(Field));
	Entry->Value = Value;
	SetEntry(Properties, Field, Entry);
}

template <typename ValueObjectType>
std::shared_ptr<ValueObjectType> MakeEntry(const FGuid& Id)
{
	auto Entry = ValueObjectType::Create();
	Entry->Id = Id;
	return Entry;
}

bool HoldsEntryOfType(const FBFSchemaParameterMap& Properties, int32 Field, int32 TypeId)
{
	const std::shared_ptr<FBFSchemaObject>* Entry = Properties.Find(static_cast<EBFStructuralParameter>(Field));
	return Entry != nullptr && *Entry != nullptr && (*Entry)->GetTypeId() == TypeId;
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
	Entry->EnumName = std::string(EnumName);
	Entry->Value = std::string(Value);
	SetEntry(Properties, Field, std::move(Entry));
}

void AddNumericEntryWithDerivedId(FBFSchemaParameterMap& Properties, const FGuid& RecordId, int32 Field, float Value, int32 Dimension,
	int32 NativeUnit, int32 Exponent)
{
	static const uint32 UnitPartSeed = FCrc::Strihash_DEPRECATED("UnitPart");
	auto Entry = MakeEntry<BFSchema::properties::numeric>(FBFGuidUtils::MixSeed(RecordId, static_cast<uint32>(Field)));
	Entry->Value = Value;
	auto Unit = MakeEntry<BFSchema::properties::unitPart>(FBFGuidUtils::MixSeed(Entry->Id, UnitPartSeed));
	Unit->Dimension = static_cast<BFSchema::EUnitDimension>(Dimension);
	Unit->NativeUnit = static_cast<BFSchema::ENativeUnit>(NativeUnit);
	Unit->Exponent = Exponent;
	Entry->Unit.push_back(std::move(Unit));
	SetEntry(Properties, Field, std::move(Entry));
}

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

FGuid MakePrecursorRecordId(const FGuid& AssemblyInstanceId, int32 Position)
{
	return FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(AssemblyInstanceId, static_cast<uint32>(Position)), std::string_view("productPrecursor"));
}

int32 ParseFramingType(std::string_view Text)
{
	return FStringUtils::Equals(Text, "platform", ESearchCase::IgnoreCase) ? 1 : 0;
}

EBFStructuralRole RoleFromIndex(int32 Index)
{
	return Index >= 0 && Index <= 23 ? static_cast<EBFStructuralRole>(Index + 1) : EBFStructuralRole::Undefined;
}

int32 RoleToIndex(EBFStructuralRole Role)
{
	const int32 Value = static_cast<int32>(Role);
	return Value >= static_cast<int32>(EBFStructuralRole::PrimaryBeam) && Value <= static_cast<int32>(EBFStructuralRole::Count) ? Value - 1 : 0;
}

uint8 ParseBracingPattern(std::string& Text)
{
	if (!Text.empty())
	{
		Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
	}
	const UEnum& Enum = *StaticEnum<EBFBracingPattern>();
	const int32 Index = Enum.GetIndexByNameString(Text);
	return Index == INDEX_NONE ? uint8{255} : static_cast<uint8>(Enum.GetValueByIndex(Index));
}
}
