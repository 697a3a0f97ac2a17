/*
 * Stores an enum member through a numeric property for its underlying integer and translates
 * between that integer and the enumerator names for text.
 */
#include "Platform/Object/Properties/EnumProperty.h"

#include "Platform/Object/Properties/PropertyText.h"
#include "Platform/Object/Reflection/Enum.h"

// The base class is built before the members, so it can read size and alignment from InUnderlying
// ahead of the move; InUnderlying must not be null.
FEnumProperty::FEnumProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum,
	std::unique_ptr<FNumericProperty> InUnderlying)
	: FProperty(InOwner, InName, InOffset, InUnderlying->GetElementSize(), InUnderlying->GetMinAlignment(),
		  InFlags | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash)
	, Enum(InEnum)
	, Underlying(std::move(InUnderlying))
{
}

std::string FEnumProperty::GetCPPType() const
{
	return Enum->GetCppType();
}

void FEnumProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	const int64 EnumValue = Underlying->GetSignedIntPropertyValue(Value);
	const int32 Index = Enum->GetIndexByValue(EnumValue);
	// A value that matches no enumerator is written as its decimal number.
	Out += Index == INDEX_NONE ? std::to_string(EnumValue) : Enum->GetNameStringByIndex(Index);
}

bool FEnumProperty::ImportText(std::string_view Text, void* Value) const
{
	Text = PropertyText::Trim(Text);
	const int32 Index = Enum->GetIndexByNameString(Text);
	if (Index != INDEX_NONE)
	{
		Underlying->SetIntPropertyValue(Value, Enum->GetValueByIndex(Index));
		return true;
	}
	// Text that names no enumerator may still be a number; false means it is neither.
	return Underlying->SetNumericPropertyValueFromString(Value, Text);
}
