// An FName member. A zero-filled name is the none name.
#pragma once

#include "Platform/Core/String/Name.h"
#include "Platform/Object/Properties/PropertyTemplate.h"

// TProperty supplies the typed access to the FName; this class adds the type name and the text
// conversions.
class FNameProperty : public TProperty<FProperty, FName>
{
public:
	FNameProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags)
		: TProperty(InOwner, InName, InOffset, InFlags | CPF_ZeroConstructor)
	{
	}

	std::string GetCPPType() const override { return "FName"; }
	void ExportTextItem(std::string& Out, const void* Value) const override { Out += GetPropertyValue(Value).ToString(); }
	bool ImportText(std::string_view Text, void* Value) const override
	{
		// The text is passed on untrimmed, and import reports success for any input.
		SetPropertyValue(Value, FName(Text));
		return true;
	}
};
