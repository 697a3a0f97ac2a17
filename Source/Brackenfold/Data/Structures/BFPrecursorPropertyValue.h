// FBFPrecursorPropertyValue: one typed property of a product precursor. ValueType says which of
// the three members holds the value; an Unset value holds none.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Enums/BFStructuralPropertyKey.h"
#include "Source/Brackenfold/Enums/PropertyTypeInternal.h"

#include <memory>

struct FBFLocalhubStructuralProductPrecursorProperty;

struct FBFPrecursorPropertyValue
{
	DECLARE_STRUCT(FBFPrecursorPropertyValue)

	FBFPrecursorPropertyValue() = default;
	static FBFPrecursorPropertyValue MakeFloat(float Value);
	static FBFPrecursorPropertyValue MakeBool(bool bValue);
	static FBFPrecursorPropertyValue MakeBracing(EBFBracingPattern Pattern);

	EPropertyTypeInternal GetValueType() const { return ValueType; }
	float GetFloatValue() const { return FloatValue; }
	bool GetBoolValue() const { return bBoolValue; }
	EBFBracingPattern GetBracingPatternValue() const { return BracingPatternValue; }

	// The value of a page property record: a boolean, a decimal, or a bracing pattern of a select or
	// string record whose select type is BracingPattern. Anything else is reported and stays
	// Unset, a bracing text that names no pattern included; a key outside Interval to IsDouble is
	// reported too.
	static FBFPrecursorPropertyValue FromPropertyRecord(const FBFLocalhubStructuralProductPrecursorProperty& Record);

	// The page record of the value under Key; none for an Unset value.
	static std::shared_ptr<FBFLocalhubStructuralProductPrecursorProperty> ToPropertyRecord(
		const FBFPrecursorPropertyValue& Value, EBFStructuralPropertyKey Key);

	// Same type and the same value of that type; Unset values are equal. A value of an unknown
	// type is reported and counts as different.
	bool IsEquivalentTo(const FBFPrecursorPropertyValue& Other) const;

private:
	EPropertyTypeInternal ValueType = EPropertyTypeInternal::Unset;
	float FloatValue = 0.0f;
	bool bBoolValue = false;
	EBFBracingPattern BracingPatternValue = EBFBracingPattern::Undefined;
};
