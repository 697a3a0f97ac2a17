/*
 * Converts a typed precursor property to and from the page's record, where the value is text, and
 * compares two such values. The three Make functions set the type tag together with the member it
 * selects, leaving the others at their defaults. Reading picks a Make function from the record's
 * type; writing and comparing switch on the tag. Input that doesn't fit is reported and reading
 * carries on, so callers must expect an Unset result.
 */
#include "Source/Brackenfold/Data/Structures/BFPrecursorPropertyValue.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Enums/BFEnumPageText.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <optional>

FBFPrecursorPropertyValue FBFPrecursorPropertyValue::MakeFloat(float Value)
{
	FBFPrecursorPropertyValue Result;
	Result.ValueType = EPropertyTypeInternal::Float;
	Result.FloatValue = Value;
	return Result;
}

FBFPrecursorPropertyValue FBFPrecursorPropertyValue::MakeBool(bool bValue)
{
	FBFPrecursorPropertyValue Result;
	Result.ValueType = EPropertyTypeInternal::Bool;
	Result.bBoolValue = bValue;
	return Result;
}

FBFPrecursorPropertyValue FBFPrecursorPropertyValue::MakeBracing(EBFBracingPattern Pattern)
{
	FBFPrecursorPropertyValue Result;
	Result.ValueType = EPropertyTypeInternal::Bracing;
	Result.BracingPatternValue = Pattern;
	return Result;
}

FBFPrecursorPropertyValue FBFPrecursorPropertyValue::FromPropertyRecord(const FBFLocalhubStructuralProductPrecursorProperty& Record)
{
	FBFPrecursorPropertyValue Result;
	switch (Record.PropertyType)
	{
	case EBFStructuralPropertyType::Boolean:
		// Any text other than "true", in whatever letter case, reads as false without a report,
		// "1" included.
		Result = MakeBool(FStringUtils::Equals(Record.Value, "true", ESearchCase::IgnoreCase));
		break;
	case EBFStructuralPropertyType::Decimal:
		// The text is parsed as a double and limited to the float range before narrowing, because
		// converting a double beyond that range is undefined. "1e39" thus becomes the largest
		// float, about 3.4028e38.
		Result = MakeFloat(static_cast<float>(std::clamp(FStringUtils::Atof(Record.Value), -3.4028234663852886e38, 3.4028234663852886e38)));
		break;
	case EBFStructuralPropertyType::String:
	case EBFStructuralPropertyType::Select:
		if (Record.SelectType != EBFStructuralPropertySelectType::BracingPattern)
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			break;
		}
		{
			// The extra braces end Text's scope before the default label, since a jump to that
			// label may not pass its initialisation.
			std::string Text = Record.Value;
			// A text that names no pattern stays Unset rather than holding a value outside the enumeration.
			if (const std::optional<EBFBracingPattern> Pattern = BFCrdtProducts::ParseBracingPattern(Text))
			{
				Result = MakeBracing(*Pattern);
			}
			else
			{
				BF_REPORT_UNEXPECTED_CODE_ENTRY();
			}
		}
		break;
	default:
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		break;
	}
	// The key check comes last and only reports; a value already read is still returned when the
	// key is out of range.
	const int32 Key = static_cast<int32>(Record.PropertyKey);
	if (Key < static_cast<int32>(EBFStructuralPropertyKey::Interval) || Key > static_cast<int32>(EBFStructuralPropertyKey::IsDouble))
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
	}
	return Result;
}

std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty> FBFPrecursorPropertyValue::ToPropertyRecord(
	const FBFPrecursorPropertyValue& Value, EBFStructuralPropertyKey Key)
{
	if (Value.ValueType == EPropertyTypeInternal::Unset)
	{
		return nullptr;
	}
	auto Record = std::make_shared<FBFLocalhubStructuralProductPrecursorProperty>();
	Record->PropertyKey = Key;
	switch (Value.ValueType)
	{
	case EPropertyTypeInternal::Float:
		Record->PropertyType = EBFStructuralPropertyType::Decimal;
		Record->Value = FStringUtils::SanitizeFloat(static_cast<double>(Value.FloatValue));
		break;
	case EPropertyTypeInternal::Bracing:
		Record->PropertyType = EBFStructuralPropertyType::Select;
		Record->SelectType = EBFStructuralPropertySelectType::BracingPattern;
		Record->Value = BFEnumPageText::ToPageText(Value.BracingPatternValue);
		break;
	case EPropertyTypeInternal::Bool:
		Record->PropertyType = EBFStructuralPropertyType::Boolean;
		Record->Value = Value.bBoolValue ? "true" : "false";
		break;
	default:
		// Unset has already returned above, so only a tag outside the known types gets here; the
		// record is still returned, marked Undefined.
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		Record->PropertyType = EBFStructuralPropertyType::Undefined;
		break;
	}
	return Record;
}

bool FBFPrecursorPropertyValue::IsEquivalentTo(const FBFPrecursorPropertyValue& Other) const
{
	if (ValueType != Other.ValueType)
	{
		return false;
	}
	switch (ValueType)
	{
	case EPropertyTypeInternal::Unset:
		return true;
	case EPropertyTypeInternal::Float:
		// Exact, with no tolerance: two lengths that differ in the last bit are different, and a
		// NaN doesn't equal itself.
		return FloatValue == Other.FloatValue;
	case EPropertyTypeInternal::Bracing:
		return BracingPatternValue == Other.BracingPatternValue;
	case EPropertyTypeInternal::Bool:
		return bBoolValue == Other.bBoolValue;
	default:
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return false;
	}
}
