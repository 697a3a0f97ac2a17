/*
 * Answers questions about reflected types by walking two chains: outers, to find the class a field
 * belongs to, and super structs, for inheritance, property lookup and reference lists. Each struct
 * owns its properties and caches which of them, inherited ones included, can hold object
 * references. Reference collection enters through the collector, picks the cached list that suits
 * it and passes each property the address of its value.
 */
#include "Platform/Object/Reflection/Struct.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UField, "/Script/CoreUObject")
{
}

IMPLEMENT_CLASS(UStruct, "/Script/CoreUObject")
{
}

std::string UField::GetDisplayNameText() const
{
	// An empty DisplayName counts as missing, so the text then comes from the field's name.
	if (const std::string* DisplayName = FindMetaData("DisplayName"); DisplayName && !DisplayName->empty())
	{
		return *DisplayName;
	}
	return FName::NameToDisplayString(GetName(), false);
}

UClass* UField::GetOwnerClass() const
{
	// The walk starts at this object, so a UClass is its own owner class.
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA<UClass>())
		{
			return static_cast<UClass*>(const_cast<UObject*>(Object));
		}
	}
	return nullptr;
}

UClass* FField::GetOwnerClass() const
{
	return Owner ? Owner->GetOwnerClass() : nullptr;
}

std::string FField::GetDisplayNameText() const
{
	if (const std::string* DisplayName = FindMetaData("DisplayName"); DisplayName && !DisplayName->empty())
	{
		return *DisplayName;
	}
	return FName::NameToDisplayString(GetName(), IsBoolField());
}

// Defined here because destroying the owned properties needs the full FProperty type, which the
// header only forward-declares.
UStruct::UStruct() = default;
UStruct::~UStruct() = default;

bool UStruct::IsChildOf(const UStruct* Base) const
{
	// A struct is a child of itself. A null Base gives false, since the loop ends before null is
	// compared.
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		if (Struct == Base)
		{
			return true;
		}
	}
	return false;
}

FProperty* UStruct::AddProperty(std::unique_ptr<FProperty> Property)
{
	// Taken before the move, which leaves Property empty. Property must not be null, as lookups
	// dereference every entry.
	FProperty* Result = Property.get();
	Properties.push_back(std::move(Property));
	PropertyList.push_back(Result);
	bReferencePropertiesBuilt = false;
	return Result;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (FProperty* Property : Struct->PropertyList)
		{
			if (Property->GetFName() == Name)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

// Fills both lists in one walk under one flag. With one strong and one weak property, the first
// list gets two entries and the second gets one.
void UStruct::BuildReferenceProperties() const
{
	ReferenceProperties.clear();
	StrongReferenceProperties.clear();
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (const FProperty* Property : Struct->PropertyList)
		{
			if (Property->ContainsObjectReference(true))
			{
				ReferenceProperties.push_back(Property);
			}
			if (Property->ContainsObjectReference(false))
			{
				StrongReferenceProperties.push_back(Property);
			}
		}
	}
	bReferencePropertiesBuilt = true;
}

// The reference is to the cache itself: a rebuild after AddProperty changes the vector a caller
// still holds.
const std::vector<const FProperty*>& UStruct::GetReferenceProperties() const
{
	if (!bReferencePropertiesBuilt)
	{
		BuildReferenceProperties();
	}
	return ReferenceProperties;
}

const std::vector<const FProperty*>& UStruct::GetStrongReferenceProperties() const
{
	if (!bReferencePropertiesBuilt)
	{
		BuildReferenceProperties();
	}
	return StrongReferenceProperties;
}

void UStruct::CollectStructReferences(void* Data, FReferenceCollector& Collector, const UObject* ReferencingObject) const
{
	const std::vector<const FProperty*>& Walked =
		Collector.WantsWeakReferences() ? GetReferenceProperties() : GetStrongReferenceProperties();
	for (const FProperty* Property : Walked)
	{
		// Inherited properties are resolved against the same Data pointer, because the base's
		// layout is part of this struct's.
		Property->CollectReferences(Property->ContainerPtrToValuePtr(Data), Collector, ReferencingObject);
	}
}

void FReferenceCollector::AddPropertyReferences(const UStruct* Struct, void* Data, const UObject* ReferencingObject)
{
	if (Struct && Data)
	{
		Struct->CollectStructReferences(Data, *this, ReferencingObject);
	}
}
