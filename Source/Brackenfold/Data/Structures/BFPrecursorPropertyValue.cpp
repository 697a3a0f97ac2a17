#include "Source/Brackenfold/Data/Structures/BFPrecursorPropertyValue.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/Structures/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Enums/BFEnumPageText.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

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

std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty> FBFPrecursorPropertyValue::ToPropertyRecord(
	const FBFPrecursorPropertyValue& Value, EBFStructuralPropertyKey Key)
{
	if (Value.ValueType == EPropertyTypeInternal::Unset)
	{
		return nullptr;
	}
	auto Record = std::make_shared<FBFLocalhubStructuralProductPrecursorProperty>();
	Record->propertyKey = Key;
	switch (Value.ValueType)
	{
	case EPropertyTypeInternal::Float:
		Record->propertyType = EBFStructuralPropertyType::Decimal;
		Record->value = FStringUtils::SanitizeFloat(static_cast<double>(Value.FloatValue));
		break;
	case EPropertyTypeInternal::Bracing:
		Record->propertyType = EBFStructuralPropertyType::Select;
		Record->selectType = EBFStructuralPropertySelectType::BracingPattern;
		Record->value = BFEnumPageText::ToPageText(Value.BracingPatternValue);
		break;
	case EPropertyTypeInternal::Bool:
		Record->propertyType = EBFStructuralPropertyType::Boolean;
		Record->value = Value.bBoolValue ? "true" : "false";
		break;
	default:
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		Record->propertyType = EBFStructuralPropertyType::Undefined;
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
