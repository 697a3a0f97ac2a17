/*
 * Builds the choices offered for a property, from data objects or from plain names, and turns them
 * into JSON for the page. Equality and hashing look at UniqueId alone, so each factory's main duty
 * is to fill that id.
 */
#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

const FBFDataSourceValue& FBFDataSourceValue::None()
{
	// Built once on first use. Its UniqueId keeps the default 0, and copies share the same Value
	// object.
	static const FBFDataSourceValue Shared = []
	{
		FBFDataSourceValue Choice;
		Choice.Type = "None";
		Choice.FriendlyName = "None";
		Choice.Value = std::make_shared<FJsonValueNumber>(0.0);
		return Choice;
	}();
	return Shared;
}

FBFDataSourceValue FBFDataSourceValue::FromDataObject(const UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return None();
	}
	FBFDataSourceValue Choice;
	Choice.Type = Object->GetClass()->GetName();
	Choice.FriendlyName = Object->GetFriendlyName();
	// The qualified call bypasses overrides in derived classes, so the value keeps the base form.
	Choice.Value = std::make_shared<FJsonValueObject>(Object->UBFBaseDataObject::GetJSONObject());
	// Derived from the address, so the id holds only while the object lives and must not be
	// stored.
	Choice.UniqueId = PointerHash(Object);
	return Choice;
}

FBFDataSourceValue FBFDataSourceValue::FromName(std::string_view Name, EBFDataSourceBehaviorFlags Flags)
{
	FBFDataSourceValue Choice;
	Choice.FriendlyName = std::string(Name);
	const uint32 Hash = GetTypeHash(FName(Name));
	Choice.UniqueId = Hash;
	// Flags take no part in the id: one name with different flags compares equal.
	Choice.Value = std::make_shared<FJsonValueNumber>(Hash);
	Choice.BehaviorFlags = Flags;
	return Choice;
}

std::shared_ptr<FJsonObject> FBFDataSourceValue::ToJson() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("Type", Type);
	Json->SetField("Value", Value ? Value : std::make_shared<FJsonValueNull>());
	Json->SetStringField("FriendlyName", FriendlyName);
	Json->SetNumberField("UniqueId", UniqueId);
	Json->SetNumberField("BehaviorFlags", static_cast<uint8>(BehaviorFlags));
	return Json;
}

// Registered without reflected fields: the page reads choices through ToJson.
IMPLEMENT_STRUCT(FBFDataSourceValue, "/Script/Brackenfold")
{
}
