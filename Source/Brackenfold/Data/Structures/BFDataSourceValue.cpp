#include "Source/Brackenfold/Data/Structures/BFDataSourceValue.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

FBFDataSourceValue FBFDataSourceValue::FromObject(const UBFBaseDataObject* Object)
{
	FBFDataSourceValue Choice;
	if (Object == nullptr)
	{
		// "None": every null entry of a data source is this one choice.
		Choice.TypeName = "None";
		Choice.DisplayName = "None";
		Choice.Value = std::make_shared<FJsonValueNumber>(0.0);
		return Choice;
	}
	Choice.TypeName = Object->GetClass()->GetName();
	Choice.DisplayName = Object->GetFriendlyName();
	Choice.Value = std::make_shared<FJsonValueObject>(Object->UBFBaseDataObject::GetJSONObject());
	Choice.Id = static_cast<int32>(PointerHash(Object));
	return Choice;
}

FBFDataSourceValue FBFDataSourceValue::FromName(std::string_view Name, EBFDataSourceBehaviorFlags Flags)
{
	FBFDataSourceValue Choice;
	Choice.DisplayName = std::string(Name);
	const uint32 Hash = GetTypeHash(FName(Name));
	Choice.Id = static_cast<int32>(Hash);
	Choice.Value = std::make_shared<FJsonValueNumber>(Hash);
	Choice.BehaviorFlags = Flags;
	return Choice;
}

std::shared_ptr<FJsonObject> FBFDataSourceValue::ToJson() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("Type", TypeName);
	Json->SetField("Value", Value ? Value : std::make_shared<FJsonValueNull>());
	Json->SetStringField("FriendlyName", DisplayName);
	Json->SetNumberField("UniqueId", static_cast<uint32>(Id));
	Json->SetNumberField("BehaviorFlags", static_cast<uint8>(BehaviorFlags));
	return Json;
}

// Registered without reflected fields: the page reads choices through ToJson.
IMPLEMENT_STRUCT(FBFDataSourceValue, "/Script/Brackenfold")
{
}
