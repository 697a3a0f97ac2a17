// A native bool member. Text form "True" / "False".
#pragma once

#include "Platform/Object/Properties/PropertyTemplate.h"

class FBoolProperty : public TProperty<FProperty, bool>
{
public:
	// CPF_ZeroConstructor is added to whatever flags the caller passes: a zeroed bool is false, so
	// zero-filled memory already holds the default value.
	FBoolProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags)
		: TProperty(InOwner, InName, InOffset, InFlags | CPF_ZeroConstructor)
	{
	}

	std::string GetCPPType() const override { return "bool"; }
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

protected:
	bool IsBoolField() const override { return true; }
};
