// FBFPropertyMetadata: one member of a class that the property panel shows: a reflected property
// carrying the exposed marker, or an exposed getter (a function without parameters that returns
// the value). It reads the member's metadata texts and markers; the panel's operations are in
// BFPropertyPanel.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

class FProperty;
class UFunction;

class FBFPropertyMetadata
{
public:
	static FBFPropertyMetadata ForProperty(FProperty* Property);
	static FBFPropertyMetadata ForGetter(UFunction* Getter);

	FProperty* GetProperty() const { return Property; }
	UFunction* GetGetter() const { return Getter; }
	// The property itself, or the getter's return value (null for a getter that returns nothing).
	FProperty* GetValueProperty() const;

	// The DisplayName text, or the display form of the member's name.
	std::string GetDisplayName() const;
	// The declared type of the value ("float", "int32", "FString", "UBFKeyPlanData*").
	std::string GetTypeText() const;
	const std::string& GetDescriptor() const;
	const std::string& GetSetterFunctionName() const;
	const std::string& GetOptionsFunctionName() const;
	// Bit 0 read-only, bit 2 has choices.
	uint8 GetFlags() const;
	bool IsReadOnly() const;
	bool HasChoices() const;

private:
	FProperty* Property = nullptr;
	UFunction* Getter = nullptr;
};
