// An FText member. Its text form is the display string; a text read back from one is a plain
// culture-invariant text with no namespace or key.
#pragma once

#include "Platform/Core/String/Text.h"
#include "Platform/Object/Properties/PropertyTemplate.h"

class FTextProperty : public TProperty<FProperty, FText>
{
public:
	using TProperty::TProperty;

	std::string GetCPPType() const override { return "FText"; }
	bool Identical(const void* A, const void* B) const override
	{
		const FText& TextA = GetPropertyValue(A);
		const FText& TextB = GetPropertyValue(B);
		return TextA.IdenticalTo(TextB) || TextA.EqualTo(TextB);
	}
	uint32 GetValueTypeHash(const void* Value) const override { return GetTypeHash(GetPropertyValue(Value).ToString()); }
	void ExportTextItem(std::string& Out, const void* Value) const override { Out += GetPropertyValue(Value).ToString(); }
	bool ImportText(std::string_view Text, void* Value) const override
	{
		SetPropertyValue(Value, FText::FromString(std::string(Text)));
		return true;
	}
};
