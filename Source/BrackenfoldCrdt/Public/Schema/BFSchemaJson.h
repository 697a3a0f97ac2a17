// The JSON form of schema objects: the document's keys and shapes in a JSON object, as the clipboard
// carries them.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"

#include <memory>
#include <string_view>

class FJsonObject;

namespace BFSchema
{
	// The object's JSON form ("_id", "_type", then its fields; read-only fields left out). A null
	// object gives an empty JSON object.
	std::shared_ptr<FJsonObject> ToJsonObject(const std::shared_ptr<FBFSchemaObject>& Object);

	// Gives every object of the tree a fresh "_id" and returns old id → new id. A null object gives
	// an empty table.
	TMap<FGuid, FGuid> ReassignIds(const std::shared_ptr<FBFSchemaObject>& Object);

	// The object of the type the JSON's "_type" names, read from it; null, with the reason in the
	// report, when the JSON is null or names no type.
	std::shared_ptr<FBFSchemaObject> ReadObjectFromJson(
		const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport = nullptr);

	// Reads Json into Object, whatever type the JSON names (a different "_type" is reported). A null
	// Json is reported and leaves Object as it was.
	void ReadJsonInto(FBFSchemaObject& Object, const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport);

	// A new object of ObjectType with its defaults, then read from Json.
	template <typename ObjectType>
	std::shared_ptr<ObjectType> ReadObjectFromJsonAs(
		const std::shared_ptr<FJsonObject>& Json, FBFSchemaReadReport* OutReport = nullptr)
	{
		std::shared_ptr<ObjectType> Object = ObjectType::Create();
		ReadJsonInto(*Object, Json, OutReport);
		return Object;
	}
}
