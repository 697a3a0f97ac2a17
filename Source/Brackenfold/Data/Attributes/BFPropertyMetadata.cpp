/*
 * Holds what field and getter properties share: reading a value, listing its choices, making its
 * record and checking a new reference. ToRecord works through GetProperty and GetValue, which
 * differ by kind of member, and exports the result as JSON. CollectDataSource gathers the offered
 * objects, both for GetDataSourceValues and for AcceptsObject, which guards the SetObjectValue of
 * each kind. SetReferenceFromJson resolves an id and passes the object to that same setter.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/SetProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyJson.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

#include <algorithm>

// Borrows the address: nothing is copied or owned, so the memory must outlive this value.
FBFPropertyValue::FBFPropertyValue(const void* InAddress)
	: Address(InAddress)
{
}

// Owns the finished call and points at the return value inside its parameter block. For a function
// without a return value, Get gives null, which ToRecord takes as no value.
FBFPropertyValue::FBFPropertyValue(std::unique_ptr<FFunctionParameters> InCall)
	: Call(std::move(InCall))
{
	const UFunction* Function = Call->GetFunction();
	if (Function->GetReturnValueOffset() != UFunction::NoReturnValue)
	{
		Address = static_cast<const uint8*>(Call->GetData()) + Function->GetReturnValueOffset();
	}
}

// The parameter block is held by pointer, so moving this value does not move the block and the
// address into it stays good.
FBFPropertyValue::FBFPropertyValue(FBFPropertyValue&&) noexcept = default;
FBFPropertyValue& FBFPropertyValue::operator=(FBFPropertyValue&&) noexcept = default;
FBFPropertyValue::~FBFPropertyValue() = default;

namespace
{
// Appends the elements of an array of references, each as its object (null where it is none).
void AppendArrayObjects(const FProperty* Property, const void* Value, std::vector<UObject*>& OutObjects)
{
	// CastField gives null for a property of another kind, so anything but an array of object
	// references adds nothing.
	const FArrayProperty* Array = CastField<FArrayProperty>(Property);
	const FObjectPropertyBase* Inner = Array != nullptr ? CastField<FObjectPropertyBase>(Array->GetInner()) : nullptr;
	if (Inner == nullptr)
	{
		return;
	}
	for (int32 Index = 0; Index < Array->Num(Value); ++Index)
	{
		OutObjects.push_back(Inner->GetObjectPropertyValue(Array->GetElement(Value, Index)));
	}
}

// Appends the entries of a set of choices.
void AppendSetEntries(const FSetProperty& Set, const void* Value, std::vector<FBFDataSourceValue>& OutEntries)
{
	const FStructProperty* Element = CastField<FStructProperty>(Set.GetElementProperty());
	// The struct type must match exactly, because the loop below reads the raw memory as a set of
	// FBFDataSourceValue.
	if (Element == nullptr || Element->Struct != FBFDataSourceValue::StaticStruct())
	{
		return;
	}
	for (const FBFDataSourceValue& Entry : *static_cast<const TSet<FBFDataSourceValue>*>(Value))
	{
		OutEntries.push_back(Entry);
	}
}
}

// Both the display name and the type must match, ignoring case: "Width" of type "float" matches
// "width" of type "Float".
bool FBFPropertyMetadata::Matches(std::string_view InDisplayName, std::string_view InType) const
{
	return FStringUtils::Equals(DisplayName, InDisplayName, ESearchCase::IgnoreCase) &&
		FStringUtils::Equals(Type, InType, ESearchCase::IgnoreCase);
}

// Asks the object's member named DataSourceName for the choices. A function with parameters or a
// return value is called: its returned array gives objects, and its first set parameter gives
// ready-made entries. Otherwise a property of that name is read as an array of objects. OutEntries
// may be null when only the objects matter.
void FBFPropertyMetadata::CollectDataSource(
	UObject* Object, std::vector<UObject*>& OutObjects, std::vector<FBFDataSourceValue>* OutEntries) const
{
	if (!IsValid(Object) || DataSourceName.empty())
	{
		return;
	}
	const FName Source(DataSourceName);
	if (UFunction* Function = Object->GetClass()->FindFunctionByName(Source); Function != nullptr && Function->GetNumParms() > 0)
	{
		// The block holds the parameters and return value of the call, so it must stay alive until
		// the loop has copied them out.
		FFunctionParameters Parameters(Function);
		Object->ProcessEvent(Function, Parameters.GetData());
		bool bSetTaken = false;
		for (FProperty* Parameter : Function->GetOwnProperties())
		{
			const void* Value = Parameter->ContainerPtrToValuePtr<void>(Parameters.GetData());
			if (Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				AppendArrayObjects(Parameter, Value, OutObjects);
			}
			else if (const FSetProperty* Set = CastField<FSetProperty>(Parameter); Set != nullptr && !bSetTaken)
			{
				// Marked as taken even when the entries are not wanted or are of another type, so
				// a second set is never read.
				bSetTaken = true;
				if (OutEntries != nullptr)
				{
					AppendSetEntries(*Set, Value, *OutEntries);
				}
			}
		}
	}
	else if (const FProperty* Property = Object->GetClass()->FindPropertyByName(Source))
	{
		AppendArrayObjects(Property, Property->ContainerPtrToValuePtr<void>(Object), OutObjects);
	}
}

// Merges both sources into one set, where equal entries appear once.
TSet<FBFDataSourceValue> FBFPropertyMetadata::GetDataSourceValues(UObject* Object) const
{
	std::vector<UObject*> Objects;
	std::vector<FBFDataSourceValue> Entries;
	CollectDataSource(Object, Objects, &Entries);
	TSet<FBFDataSourceValue> Values;
	for (const UObject* Choice : Objects)
	{
		// A choice that is null or no data object is passed on as null, and still adds an entry.
		const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Choice);
		Values.Add(FBFDataSourceValue::FromDataObject(DataObject));
	}
	for (FBFDataSourceValue& Entry : Entries)
	{
		Values.Add(std::move(Entry));
	}
	return Values;
}

// Gives no record when the metadata is invalid, the object is null, or the value cannot be read or
// exported.
std::optional<FBFPropertyRecord> FBFPropertyMetadata::ToRecord(UObject* Object) const
{
	FProperty* ValueProperty = GetProperty();
	if (!bValid || Object == nullptr || ValueProperty == nullptr)
	{
		return std::nullopt;
	}
	// Value must stay in scope until the JSON is made, since for a getter it owns the memory being
	// read.
	const FBFPropertyValue Value = GetValue(Object);
	if (Value.Get() == nullptr)
	{
		return std::nullopt;
	}
	std::shared_ptr<FJsonValue> Json;
	const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(ValueProperty);
	// Only a reference that holds a data object takes this branch; a null reference goes to
	// ValueToJson with the plain values.
	if (const UBFBaseDataObject* Target = Reference ? Cast<UBFBaseDataObject>(Reference->GetObjectPropertyValue(Value.Get())) : nullptr)
	{
		// The base form: {"Guid"} alone.
		Json = std::make_shared<FJsonValueObject>(Target->UBFBaseDataObject::GetJSONObject());
	}
	else
	{
		Json = BFPropertyJson::ValueToJson(ValueProperty, Value.Get());
	}
	if (!Json)
	{
		return std::nullopt;
	}
	return FBFPropertyRecord{DisplayName, std::move(Json), ValueProperty->GetCPPType(), Flags, TypeHint};
}

// Decides whether Target may be stored in this property. The class must fit, though null passes
// that test. A writable property then accepts it, while a read-only one accepts only what its data
// source offers, so null is refused there unless the choices contain a null.
bool FBFPropertyMetadata::AcceptsObject(UObject* Object, const UBFBaseDataObject* Target) const
{
	const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(GetProperty());
	if (Reference == nullptr || (Target != nullptr && !Target->IsA(Reference->PropertyClass)))
	{
		return false;
	}
	if (!IsReadOnly())
	{
		return true;
	}
	std::vector<UObject*> Choices;
	// Only objects are compared, so the set entries are not asked for.
	CollectDataSource(Object, Choices, nullptr);
	return std::find(Choices.begin(), Choices.end(), Target) != Choices.end();
}

// False means the JSON is no id reference or the target was refused. An unknown id is looked up as
// null and so asks to clear the reference, which AcceptsObject allows on a writable property.
bool FBFPropertyMetadata::SetReferenceFromJson(UBFProjectData* Project, UObject* Object, const std::shared_ptr<FJsonValue>& Value) const
{
	FGuid Id;
	if (!BFPropertyJson::ReadGuidReference(Value, Id))
	{
		return false;
	}
	return SetObjectValue(Object, BFDataUtils::FindObjectByGuid(Project, Id, nullptr));
}
