/*
 * Converts reflected values to and from JSON by hooking callbacks into the platform's converter.
 * On export, ExportValue takes object references and maps keyed by them; on import,
 * ImportObjectByGuid turns ids into the project's objects. FindSetter is the separate check that a
 * getter's named setter can take the getter's value.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertyJson.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/MapProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFJsonForms.h"

namespace BFPropertyJson
{
namespace
{
// A value that is not an object counts as an empty object.
std::shared_ptr<FJsonValue> AsObjectValue(const std::shared_ptr<FJsonValue>& Value)
{
	if (Value && Value->GetType() == EJson::Object)
	{
		return Value;
	}
	return std::make_shared<FJsonValueObject>(std::make_shared<FJsonObject>());
}
}

std::shared_ptr<FJsonValue> ValueToJson(FProperty* Property, const void* Value)
{
	const FJsonObjectConverter::CustomExportCallback Export = FJsonObjectConverter::CustomExportCallback::CreateStatic(&ExportValue);
	return FJsonObjectConverter::UPropertyToJsonValue(Property, Value, 0, 0, &Export);
}

std::shared_ptr<FJsonValue> ExportValue(FProperty* Property, const void* Value)
{
	if (Property == nullptr)
	{
		return nullptr;
	}
	if (const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property))
	{
		return BFJsonForms::MakeObjectSummaryValue(Reference->GetObjectPropertyValue(Value));
	}
	// Null here means "not handled", which hands the value back to the converter. A map with plain
	// keys, such as names, takes this way out.
	const FMapProperty* Map = CastField<FMapProperty>(Property);
	if (Map == nullptr || CastField<FObjectPropertyBase>(Map->GetKeyProperty()) == nullptr)
	{
		return nullptr;
	}
	FJsonValueArrayType Pairs;
	// ForEachPair takes a mutable pointer, hence the const_cast; the pairs are only read.
	Map->ForEachPair(const_cast<void*>(Value), [&Pairs, Map](void* Key, void* PairValue) {
		auto Pair = std::make_shared<FJsonObject>();
		// A null key reference exports as the JSON null, which AsObjectValue turns into {}, so
		// "Key" always holds an object.
		Pair->SetField("Key", AsObjectValue(ExportValue(Map->GetKeyProperty(), Key)));
		// Values go back through ValueToJson, so references and reference-keyed maps nested in
		// them get the same treatment.
		Pair->SetField("Value", AsObjectValue(ValueToJson(Map->GetValueProperty(), PairValue)));
		Pairs.push_back(std::make_shared<FJsonValueObject>(Pair));
	});
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("KeyValues", std::move(Pairs));
	return std::make_shared<FJsonValueObject>(Json);
}

bool JsonToValue(UBFProjectData* Project, const std::shared_ptr<FJsonValue>& Json, FProperty* Property, void* Value)
{
	// The lambda carries Project into the callback, whose signature has no room for it; it is used
	// only during this call.
	const FJsonObjectConverter::CustomImportCallback Import = FJsonObjectConverter::CustomImportCallback::CreateLambda(
		[Project](const std::shared_ptr<FJsonValue>& JsonValue, FProperty* Target, void* TargetValue) {
			return ImportObjectByGuid(Project, JsonValue, Target, TargetValue);
		});
	return FJsonObjectConverter::JsonValueToUProperty(Json, Property, Value, 0, 0, false, nullptr, &Import);
}

bool ReadGuidReference(const std::shared_ptr<FJsonValue>& Json, FGuid& OutId)
{
	std::shared_ptr<FJsonObject> Reference;
	if (!Json || Json->GetType() != EJson::Object || !Json->TryGetObject(Reference) || !Reference)
	{
		return false;
	}
	const std::shared_ptr<FJsonValue> Id = Reference->GetField("Guid", EJson::String);
	if (!Id)
	{
		return false;
	}
	// An unreadable id still counts as a reference. It becomes the zero id, so the import clears
	// the reference instead of reporting a failed conversion.
	if (!FGuid::Parse(Id->AsString(), OutId))
	{
		OutId = FGuid();
	}
	return true;
}

bool ImportObjectByGuid(UBFProjectData* Project, const std::shared_ptr<FJsonValue>& Json, FProperty* Property, void* Value)
{
	const FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property);
	FGuid Id;
	if (Reference == nullptr || !ReadGuidReference(Json, Id))
	{
		return false;
	}
	UBFBaseDataObject* Found = BFDataUtils::FindObjectByGuid(Project, Id, nullptr);
	// A null result is stored and clears the reference. An object of the wrong class leaves the
	// old reference in place, yet the answer is still true, so the converter does not try the
	// value itself.
	if (Found == nullptr || Found->IsA(Reference->PropertyClass))
	{
		Reference->SetObjectPropertyValue(Value, Found);
	}
	return true;
}

UFunction* FindSetter(const FBFFunctionPropertyMetadata& Metadata, const UObject* Object)
{
	if (Object == nullptr || Metadata.GetSetterName().empty())
	{
		return nullptr;
	}
	UFunction* Setter = Object->FindFunction(FName(Metadata.GetSetterName()));
	const FProperty* ValueProperty = Metadata.GetProperty();
	// The parameter count is tested before the first parameter is taken below.
	if (Setter == nullptr || ValueProperty == nullptr || Setter->GetNumParms() < 1)
	{
		return nullptr;
	}
	const FProperty* Parameter = Setter->GetOwnProperties()[0];
	// Callers copy the getter's value straight into this parameter, so the type names must be
	// equal: a float getter with a setter taking a double gives null.
	return Parameter->GetCPPType() == ValueProperty->GetCPPType() ? Setter : nullptr;
}
}
