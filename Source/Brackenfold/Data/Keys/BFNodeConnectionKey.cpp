/*
 * Stores a node connection as two GUID fields and resolves them to nodes again through the
 * project. Writing and reading use the same field names, which have to stay in step. The
 * reflection registration exposes the same two nodes as properties.
 */
#include "Source/Brackenfold/Data/Keys/BFNodeConnectionKey.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

#include <string>

namespace
{
std::shared_ptr<FJsonValue> NodeGuidValue(const UBFNodeData* Node)
{
	// An unset node is written as an explicit null, so both fields are present in the object.
	if (Node == nullptr)
	{
		return std::make_shared<FJsonValueNull>();
	}
	return std::make_shared<FJsonValueString>(Node->GetObjectId().ToString(EGuidFormats::Digits));
}

UBFNodeData* ReadNode(const FJsonObject& JsonObject, std::string_view Field, UBFProjectData* Project)
{
	std::string Text;
	FGuid Guid;
	// The checks run in this order because the GUID is parsed from the text that the field lookup
	// fills. A failure at any of them gives an unset node.
	if (Project == nullptr || !JsonObject.TryGetStringField(Field, Text) || !FGuid::Parse(Text, Guid))
	{
		return nullptr;
	}
	return Project->FindOrStubByGuid<UBFNodeData>(Guid);
}
}

std::shared_ptr<FJsonObject> FBFNodeConnectionKey::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetField("FirstNode", NodeGuidValue(FirstNode));
	Json->SetField("SecondNode", NodeGuidValue(SecondNode));
	return Json;
}

void FBFNodeConnectionKey::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// Without an object both nodes are cleared, so a reused key does not keep the connection it
	// held before.
	if (JsonObject == nullptr)
	{
		FirstNode = nullptr;
		SecondNode = nullptr;
		return;
	}
	FirstNode = ReadNode(*JsonObject, "FirstNode", Project);
	SecondNode = ReadNode(*JsonObject, "SecondNode", Project);
}

IMPLEMENT_STRUCT(FBFNodeConnectionKey, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
	Struct.Property("FirstNode", &ThisStruct::FirstNode);
	Struct.Property("SecondNode", &ThisStruct::SecondNode);
}
