/*
 * Lets a struct behave as a single property value by handing construction, copying, comparison,
 * hashing and reference collection to its UScriptStruct. For text, a struct's own native
 * conversion is used where there is one; otherwise the members are written as "(X=1,Y=2)" and read
 * back by name. Each member's value passes through PropertyText, which handles the quoting.
 */
#include "Platform/Object/Properties/StructProperty.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Properties/PropertyText.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <vector>

namespace
{
	// Translates what the native type reports about itself into property flags. The struct must
	// already have its native operations when a property for it is made.
	EPropertyFlags StructFlags(const UScriptStruct* Struct)
	{
		const ICppStructOps* Ops = Struct->GetCppStructOps();
		EPropertyFlags Flags = CPF_None;
		if (Ops->HasZeroConstructor())
		{
			Flags |= CPF_ZeroConstructor | CPF_IsPlainOldData;
		}
		if (!Ops->HasDestructor())
		{
			Flags |= CPF_NoDestructor;
		}
		if (Ops->HasGetTypeHash())
		{
			Flags |= CPF_HasGetValueTypeHash;
		}
		return Flags;
	}

	template <typename VisitorType>
	void ForEachStructProperty(const UStruct* Struct, VisitorType&& Visit)
	{
		// Bases first, so the text reads in memory order.
		std::vector<const UStruct*> Chain;
		// Climbs from the struct to its root base. For C derived from B derived from A the chain
		// is C, B, A, and the reverse walk below visits A, B, C.
		for (const UStruct* Current = Struct; Current; Current = Current->GetSuperStruct())
		{
			Chain.push_back(Current);
		}
		for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
		{
			for (const FProperty* Property : (*It)->GetOwnProperties())
			{
				Visit(Property);
			}
		}
	}
}

// Size and alignment are copied once, so the struct's layout must be final before this runs.
FStructProperty::FStructProperty(UStruct* InOwner, FName InName, int32 InOffset, EPropertyFlags InFlags, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InOffset, InStruct->GetPropertiesSize(), InStruct->GetMinAlignment(), InFlags | StructFlags(InStruct))
	, Struct(InStruct)
{
}

std::string FStructProperty::GetCPPType() const
{
	return Struct->GetNativeName();
}

void FStructProperty::InitializeValue(void* Dest) const
{
	Struct->InitializeStruct(Dest);
}

void FStructProperty::DestroyValue(void* Dest) const
{
	Struct->DestroyStruct(Dest);
}

void FStructProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	Struct->CopyScriptStruct(Dest, Src);
}

bool FStructProperty::Identical(const void* A, const void* B) const
{
	return Struct->CompareScriptStruct(A, B);
}

uint32 FStructProperty::GetValueTypeHash(const void* Value) const
{
	return Struct->GetStructTypeHash(Value);
}

bool FStructProperty::ContainsObjectReference(bool bIncludeWeak) const
{
	// A struct that reports references through native code may hold some that no property
	// describes, so the answer is true even when weak references were not asked for.
	if (Struct->GetCppStructOps()->HasAddStructReferencedObjects())
	{
		return true;
	}
	for (const FProperty* Property : Struct->GetReferenceProperties())
	{
		if (Property->ContainsObjectReference(bIncludeWeak))
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	Struct->CollectStructReferences(Value, Collector, ReferencingObject);
}

void FStructProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	ExportStructText(Struct, Out, Value);
}

bool FStructProperty::ImportText(std::string_view Text, void* Value) const
{
	return ImportStructText(Struct, Text, Value);
}

void FStructProperty::ExportStructText(const UScriptStruct* Struct, std::string& Out, const void* Value)
{
	const ICppStructOps* Ops = Struct->GetCppStructOps();
	// A native text form replaces the member list completely, parentheses included.
	if (Ops->HasExportTextItem())
	{
		Ops->ExportTextItem(Out, Value);
		return;
	}
	Out += '(';
	bool bFirst = true;
	ForEachStructProperty(Struct, [&](const FProperty* Property) {
		if (!bFirst)
		{
			Out += ',';
		}
		bFirst = false;
		Out += Property->GetName();
		Out += '=';
		// Value is the start of the struct, from which the member's offset is counted. ExportEntry
		// quotes where needed, so a comma inside a string member does not split the list on
		// import.
		Out += PropertyText::ExportEntry(Property, Property->ContainerPtrToValuePtr(Value));
	});
	Out += ')';
}

bool FStructProperty::ImportStructText(const UScriptStruct* Struct, std::string_view Text, void* Value)
{
	const ICppStructOps* Ops = Struct->GetCppStructOps();
	// A failed native import is not final: the text may still be in the member list form, which is
	// tried next.
	if (Ops->HasImportTextItem() && Ops->ImportTextItem(PropertyText::Trim(Text), Value))
	{
		return true;
	}
	std::vector<std::string_view> Entries;
	if (!PropertyText::SplitList(Text, Entries))
	{
		return false;
	}
	// Members may come in any order, and those not named keep their value: "(Y=2)" read into X=1,
	// Y=0 gives X=1, Y=2. "()" succeeds and changes nothing.
	for (std::string_view Entry : Entries)
	{
		std::string_view Name;
		std::string_view FieldText;
		if (!PropertyText::SplitAssignment(Entry, Name, FieldText))
		{
			return false;
		}
		const FProperty* Property = Struct->FindPropertyByName(FName(Name));
		// An unknown member name fails the import instead of being skipped.
		if (Property == nullptr || !PropertyText::ImportEntry(Property, FieldText, Property->ContainerPtrToValuePtr(Value)))
		{
			return false;
		}
	}
	return true;
}
