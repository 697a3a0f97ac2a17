// A string member (UTF-8 std::string, the engine's FString).
#pragma once

#include "Platform/Object/Properties/PropertyTemplate.h"

#include <string>

class FStrProperty : public TProperty<FProperty, std::string>
{
public:
	using TProperty::TProperty;

	std::string GetCPPType() const override { return "FString"; }
	// Written raw, without quotes or escapes; PropertyText::ExportEntry adds those inside a list.
	void ExportTextItem(std::string& Out, const void* Value) const override { Out += GetPropertyValue(Value); }
	bool ImportText(std::string_view Text, void* Value) const override
	{
		// Every text fits, an empty one included, and spaces and quotes are kept.
		GetPropertyValue(Value).assign(Text);
		return true;
	}
};
