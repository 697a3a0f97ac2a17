// A member of a reflected enum type, stored in the enum's underlying integer. Its text form is the
// enumerator's short name.
#pragma once

#include "Platform/Object/Properties/NumericProperty.h"

#include <memory>

class UEnum;

// Value operations are forwarded to Underlying, so storage follows the integer's rules, while Enum
// supplies the type name and the enumerator names.
class FEnumProperty : public FProperty
{
public:
	FEnumProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum,
		std::unique_ptr<FNumericProperty> InUnderlying);

	UEnum* GetEnum() const { return Enum; }
	// The returned pointer stays owned by this property.
	FNumericProperty* GetUnderlyingProperty() const { return Underlying.get(); }

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override { Underlying->InitializeValue(Dest); }
	void DestroyValue(void* Dest) const override { Underlying->DestroyValue(Dest); }
	void CopyCompleteValue(void* Dest, const void* Src) const override { Underlying->CopyCompleteValue(Dest, Src); }
	bool Identical(const void* A, const void* B) const override { return Underlying->Identical(A, B); }
	uint32 GetValueTypeHash(const void* Value) const override { return Underlying->GetValueTypeHash(Value); }
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

private:
	// Not owned; GetCPPType and both text conversions dereference it, so it must not be null.
	UEnum* Enum;
	// Owned; it is handed the value's own address, so its offset plays no part in these calls.
	std::unique_ptr<FNumericProperty> Underlying;
};
