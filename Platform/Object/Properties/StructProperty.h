// A member of a reflected struct type. Its text form is the struct's own where it has one, else
// "(Field=Value,...)".
#pragma once

#include "Platform/Object/Properties/Property.h"

class UScriptStruct;

class FStructProperty : public FProperty
{
public:
	FStructProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UScriptStruct* InStruct);

	UScriptStruct* Struct;

	std::string GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override;
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	uint32 GetValueTypeHash(const void* Value) const override;
	bool ContainsObjectReference(bool bIncludeWeak = false) const override;
	void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const override;
	void ExportTextItem(std::string& Out, const void* Value) const override;
	bool ImportText(std::string_view Text, void* Value) const override;

	// The text forms of any struct value, used for struct members and elsewhere.
	static void ExportStructText(const UScriptStruct* Struct, std::string& Out, const void* Value);
	static bool ImportStructText(const UScriptStruct* Struct, std::string_view Text, void* Value);
};
