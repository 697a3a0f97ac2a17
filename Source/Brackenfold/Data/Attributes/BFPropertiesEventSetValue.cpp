/*
 * Reads a property change sent as JSON into typed form, resolving object ids against the project.
 * Missing or unusable parts leave defaults or are skipped, so the caller always gets an event,
 * possibly with no objects.
 */
#include "Source/Brackenfold/Data/Attributes/BFPropertiesEventSetValue.h"

#include "Platform/Core/Guid.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

FBFPropertiesEventSetValue FBFPropertiesEventSetValue::FromJson(const FJsonObject& Json, const UBFProjectData* Project)
{
	FBFPropertiesEventSetValue Event;
	std::shared_ptr<FJsonObject> Property;
	if (Json.TryGetObjectField("Property", Property) && Property)
	{
		Event.Property = FBFPropertyRecord::FromJson(*Property);
	}
	const FJsonValueArrayType* Ids = nullptr;
	// Without a project no id can be resolved, and Objects stays empty.
	if (Json.TryGetArrayField("Objects", Ids) && Project != nullptr)
	{
		for (const std::shared_ptr<FJsonValue>& Id : *Ids)
		{
			std::string Text;
			FGuid Guid;
			if (Id && Id->TryGetString(Text) && FGuid::Parse(Text, Guid) && Guid.IsValid())
			{
				if (UBFBaseDataObject* Object = BFDataUtils::FindObjectByGuid(Project, Guid, nullptr))
				{
					// An id listed twice adds its object twice.
					Event.Objects.push_back(Object);
				}
			}
		}
	}
	Event.Metadata = static_cast<int32>(BFJsonUtils::GetIntegerPart(Json, "Metadata"));
	// The mask keeps the low byte: 260 becomes 4.
	Event.MetadataFlags = static_cast<uint8>(BFJsonUtils::GetIntegerPart(Json, "MetadataFlags") & 0xFF);
	return Event;
}

IMPLEMENT_STRUCT(FBFPropertiesEventSetValue, "/Script/Brackenfold")
{
	Struct.Property("Objects", &ThisStruct::Objects);
}
