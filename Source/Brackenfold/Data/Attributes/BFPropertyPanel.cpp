/*
 * Reads and writes the exposed members of one object for the property panel. Reading turns a
 * property's value, or the result of calling a getter, into JSON; writing checks the new value
 * first and then either stores it in the property or passes it to the getter's setter. JSON aimed
 * at a reference member is resolved to an object and goes through SetFromObject, so the class and
 * choice checks apply to it as well. Choices come from calling a function of the object or from
 * reading an array property. Nothing is cached here: each operation works from the object's
 * present state.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertyPanel.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/ScopedPropertyValue.h"
#include "Platform/Object/Properties/SetProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Reflection/FieldIterator.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <algorithm>

namespace BFPropertyPanel
{
namespace
{
// The base form of the object's JSON: {"Guid"} alone.
std::shared_ptr<FJsonValue> IdentityJson(const UBFBaseDataObject& Object)
{
	// The qualified name calls the base class's version directly, so a subclass's further fields
	// stay out of the JSON.
	return std::make_shared<FJsonValueObject>(Object.UBFBaseDataObject::GetJSONObject());
}

// References nested in structs and containers carry the full reference form.
std::shared_ptr<FJsonValue> ExportNested(FProperty* Property, const void* Value)
{
	if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
	{
		return BFJsonUtils::DataObjectReferenceToJson(ObjectProperty->GetObjectPropertyValue(Value));
	}
	return nullptr;
}

// A reference at the top level is written as its identity, or as JSON null when it is empty or
// points to something that is not a data object. Other values go to the converter, with
// ExportNested handling references inside structs and containers. A null pointer from here means
// no JSON form, which is not the same as a JSON null.
std::shared_ptr<FJsonValue> ValueToJson(FProperty* Property, const void* Value)
{
	if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
	{
		const UBFBaseDataObject* Target = Cast<UBFBaseDataObject>(ObjectProperty->GetObjectPropertyValue(Value));
		return Target ? IdentityJson(*Target) : std::make_shared<FJsonValueNull>();
	}
	const FJsonObjectConverter::CustomExportCallback Export = FJsonObjectConverter::CustomExportCallback::CreateStatic(&ExportNested);
	return FJsonObjectConverter::UPropertyToJsonValue(Property, Value, 0, 0, &Export);
}

// Null unless the value is a JSON object with a "Guid" field. The field's content is not looked at
// here, so {"Guid": "x"} passes and is later resolved to no object, while a plain string is
// refused.
std::shared_ptr<FJsonObject> GuidReference(const std::shared_ptr<FJsonValue>& Value)
{
	std::shared_ptr<FJsonObject> Object;
	if (Value && Value->GetType() == EJson::Object && Value->TryGetObject(Object) && Object->HasField("Guid"))
	{
		return Object;
	}
	return nullptr;
}

// Null covers a "Guid" that is not text, does not parse, is zero or is unknown, and also an empty
// resolver. The caller hands that null on as the new target, so these cases clear the reference
// rather than count as errors.
UBFBaseDataObject* ResolveReference(const FJsonObject& Reference, const FBFDataObjectResolver& Resolve)
{
	std::string Text;
	FGuid Id;
	if (!Reference.TryGetStringField("Guid", Text) || !FGuid::Parse(Text, Id) || !Id.IsValid() || !Resolve)
	{
		return nullptr;
	}
	return Resolve(Id);
}

// The setter of a getter, when it takes the getter's value type as its first parameter.
UFunction* FindSetter(UObject* Object, const FBFPropertyMetadata& Member)
{
	// A member backed by a property is written directly and so has no setter; only getters go
	// further.
	if (Member.GetProperty() != nullptr || Member.GetSetterFunctionName().empty())
	{
		return nullptr;
	}
	UFunction* Setter = Object->FindFunction(FName(Member.GetSetterFunctionName()));
	if (Setter == nullptr || Setter->GetNumParms() < 1)
	{
		return nullptr;
	}
	// Types are compared by their declared text, without conversion: a getter returning "float"
	// finds no setter in a function whose first parameter is "int32", and a parameter of a base
	// class pointer type does not match either.
	const FProperty* Parameter = Setter->GetOwnProperties()[0];
	return Parameter->GetCPPType() == Member.GetTypeText() ? Setter : nullptr;
}

// Calls the setter with its first parameter filled by Fill; false when Fill fails.
template <typename FillType>
bool CallSetter(UObject* Object, const FBFPropertyMetadata& Member, FillType&& Fill)
{
	UFunction* Setter = FindSetter(Object, Member);
	if (Setter == nullptr)
	{
		return false;
	}
	FFunctionParameters Parameters(Setter);
	// The setter runs only after its argument was filled, so a value that fails to convert leaves
	// the object untouched.
	if (!Fill(Setter->GetOwnProperties()[0], Parameters.GetParameter(0)))
	{
		return false;
	}
	Object->ProcessEvent(Setter, Parameters.GetData());
	return true;
}

// The objects a member's choices are made of, and the further entries its options function adds.
void CollectChoices(UObject* Object, const FBFPropertyMetadata& Member, std::vector<UObject*>& OutObjects,
	TSet<FBFDataSourceValue>* OutEntries)
{
	if (!Member.HasChoices())
	{
		return;
	}
	const FName OptionsName(Member.GetOptionsFunctionName());
	// Takes elements only from an array of object references; another kind of property adds
	// nothing. Null elements are kept, which lets null itself be one of the choices.
	auto AddObjects = [&OutObjects](const FProperty* Property, const void* Value) {
		const FArrayProperty* Array = CastField<FArrayProperty>(Property);
		const FObjectPropertyBase* Inner = Array ? CastField<FObjectPropertyBase>(Array->GetInner()) : nullptr;
		if (Inner == nullptr)
		{
			return;
		}
		for (int32 Index = 0; Index < Array->Num(Value); ++Index)
		{
			OutObjects.push_back(Inner->GetObjectPropertyValue(Array->GetElement(Value, Index)));
		}
	};
	// A function of that name wins; the property is looked up only when the class has no such
	// function.
	if (UFunction* Options = Object->FindFunction(OptionsName))
	{
		FFunctionParameters Parameters(Options);
		Object->ProcessEvent(Options, Parameters.GetData());
		// The call has left its results in the parameter block: the returned array gives the
		// objects, and a set passed as an out parameter gives further entries. Both are copied out
		// before the block goes out of scope.
		for (FProperty* Parameter : Options->GetOwnProperties())
		{
			const void* Value = Parameter->ContainerPtrToValuePtr<void>(Parameters.GetData());
			if (Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				AddObjects(Parameter, Value);
			}
			else if (const FSetProperty* Set = CastField<FSetProperty>(Parameter); Set && OutEntries &&
					 Parameter->HasAnyPropertyFlags(CPF_OutParm))
			{
				const FStructProperty* Element = CastField<FStructProperty>(Set->GetElementProperty());
				// The static_cast below is valid only for a set of exactly this struct, so the
				// element type is checked first.
				if (Element && Element->Struct == FBFDataSourceValue::StaticStruct())
				{
					for (const FBFDataSourceValue& Entry : *static_cast<const TSet<FBFDataSourceValue>*>(Value))
					{
						OutEntries->Add(Entry);
					}
				}
			}
		}
	}
	else if (FProperty* Property = Object->GetClass()->FindPropertyByName(OptionsName))
	{
		AddObjects(Property, Property->ContainerPtrToValuePtr<void>(Object));
	}
}

bool IsOneOfTheChoices(UObject* Object, const FBFPropertyMetadata& Member, const UObject* Target)
{
	// Only the listed objects count, compared by address. Entries that the options function adds
	// to its set are not collected, so they cannot justify writing a read-only member.
	std::vector<UObject*> Choices;
	CollectChoices(Object, Member, Choices, nullptr);
	return std::find(Choices.begin(), Choices.end(), Target) != Choices.end();
}
}

std::vector<FBFPropertyMetadata> GetExposedMembers(const UClass* Class)
{
	std::vector<FBFPropertyMetadata> Members;
	// Properties are gathered before getters, and FindMember takes the first match, so this order
	// decides which of two members with equal name and type is found.
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		if (It->HasAnyPropertyFlags(BFPropertyMarkers::Exposed))
		{
			Members.push_back(FBFPropertyMetadata::ForProperty(*It));
		}
	}
	for (TFieldIterator<UFunction> It(Class); It; ++It)
	{
		if (It->HasAnyFunctionFlags(BFPropertyMarkers::ExposedGetter))
		{
			Members.push_back(FBFPropertyMetadata::ForGetter(*It));
		}
	}
	return Members;
}

std::shared_ptr<FJsonValue> ReadValue(UObject* Object, const FBFPropertyMetadata& Member)
{
	FProperty* ValueProperty = Member.GetValueProperty();
	if (ValueProperty == nullptr)
	{
		return nullptr;
	}
	if (Member.GetProperty() != nullptr)
	{
		return ValueToJson(ValueProperty, ValueProperty->ContainerPtrToValuePtr<void>(Object));
	}
	// The getter's return value lives in this parameter block, so it has to be converted to JSON
	// before the block is destroyed.
	FFunctionParameters Parameters(Member.GetGetter());
	Object->ProcessEvent(Member.GetGetter(), Parameters.GetData());
	return ValueToJson(ValueProperty, ValueProperty->ContainerPtrToValuePtr<void>(Parameters.GetData()));
}

std::vector<FBFPropertyRecord> GetPropertyRecords(UObject* Object)
{
	std::vector<FBFPropertyRecord> Records;
	for (const FBFPropertyMetadata& Member : GetExposedMembers(Object->GetClass()))
	{
		std::shared_ptr<FJsonValue> Value = ReadValue(Object, Member);
		// A null pointer drops the member from the list. An empty reference comes back as a JSON
		// null, which is a real value, so its record stays.
		if (Value)
		{
			Records.push_back({Member.GetDisplayName(), std::move(Value), Member.GetTypeText(), Member.GetFlags(), Member.GetDescriptor()});
		}
	}
	return Records;
}

std::optional<FBFPropertyMetadata> FindMember(const UClass* Class, std::string_view DisplayName, std::string_view TypeText)
{
	for (const FBFPropertyMetadata& Member : GetExposedMembers(Class))
	{
		if (FStringUtils::Equals(Member.GetDisplayName(), DisplayName, ESearchCase::IgnoreCase) &&
			FStringUtils::Equals(Member.GetTypeText(), TypeText, ESearchCase::IgnoreCase))
		{
			return Member;
		}
	}
	return std::nullopt;
}

bool SetFromObject(UObject* Object, const FBFPropertyMetadata& Member, UBFBaseDataObject* Target)
{
	const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Member.GetValueProperty());
	// A null target skips the class check, since clearing is possible for a reference of whatever
	// class.
	if (ObjectProperty == nullptr || (Target != nullptr && !Target->IsA(ObjectProperty->PropertyClass)))
	{
		return false;
	}
	if (Member.GetProperty() != nullptr)
	{
		// The choices are collected only for a read-only member that has them. Null gets no
		// exception: such a reference can be cleared only when its choices contain a null element.
		if (Member.IsReadOnly() && !(Member.HasChoices() && IsOneOfTheChoices(Object, Member, Target)))
		{
			return false;
		}
		ObjectProperty->SetObjectPropertyValue_InContainer(Object, Target);
		return true;
	}
	return CallSetter(Object, Member, [Target](const FProperty* Parameter, void* Slot) {
		const FObjectPropertyBase* ParameterProperty = CastField<FObjectPropertyBase>(Parameter);
		if (ParameterProperty == nullptr)
		{
			return false;
		}
		ParameterProperty->SetObjectPropertyValue(Slot, Target);
		return true;
	});
}

bool SetFromJson(UObject* Object, const FBFPropertyMetadata& Member, const std::shared_ptr<FJsonValue>& Value,
	const FBFDataObjectResolver& Resolve)
{
	FProperty* ValueProperty = Member.GetValueProperty();
	if (ValueProperty == nullptr || Value == nullptr)
	{
		return false;
	}
	if (CastField<FObjectPropertyBase>(ValueProperty) != nullptr)
	{
		// A reference member takes only a {"Guid"}.
		const std::shared_ptr<FJsonObject> Reference = GuidReference(Value);
		return Reference && SetFromObject(Object, Member, ResolveReference(*Reference, Resolve));
	}
	if (FProperty* Property = Member.GetProperty())
	{
		if (Member.IsReadOnly())
		{
			return false;
		}
		// The conversion goes into a temporary value, and the property is overwritten only once
		// all of it succeeded. Converting straight into the object could leave a struct or array
		// half written when a later part fails.
		FScopedPropertyValue Converted(Property);
		if (!FJsonObjectConverter::JsonValueToUProperty(Value, Property, Converted.Get()))
		{
			return false;
		}
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object), Converted.Get());
		return true;
	}
	// No temporary value is needed here, because the slot belongs to the call's own parameter
	// block and not to the object.
	return CallSetter(Object, Member, [&Value](FProperty* Parameter, void* Slot) {
		return FJsonObjectConverter::JsonValueToUProperty(Value, Parameter, Slot);
	});
}

TSet<FBFDataSourceValue> GetChoices(UObject* Object, const FBFPropertyMetadata& Member)
{
	std::vector<UObject*> Objects;
	TSet<FBFDataSourceValue> Entries;
	CollectChoices(Object, Member, Objects, &Entries);
	TSet<FBFDataSourceValue> Choices;
	for (UObject* Choice : Objects)
	{
		// An element that is not a data object becomes null in the cast and still goes through
		// FromObject, so it yields an entry instead of being skipped.
		Choices.Add(FBFDataSourceValue::FromObject(Cast<UBFBaseDataObject>(Choice)));
	}
	for (const FBFDataSourceValue& Entry : Entries)
	{
		Choices.Add(Entry);
	}
	return Choices;
}
}
