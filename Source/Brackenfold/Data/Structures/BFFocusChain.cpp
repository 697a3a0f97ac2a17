#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

std::shared_ptr<FJsonObject> FBFFocusChain::GetJSONObject() const
{
	std::vector<std::shared_ptr<FJsonValue>> Guids;
	for (const FBFDataObjectKey& Entry : Entries)
	{
		Guids.push_back(std::make_shared<FJsonValueString>(Entry.GetId().ToString()));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("Guids", Guids);
	return Json;
}

void FBFFocusChain::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	Entries.clear();
	const std::vector<std::shared_ptr<FJsonValue>>* Guids = nullptr;
	if (!JsonObject || !JsonObject->TryGetArrayField("Guids", Guids))
	{
		return;
	}
	for (const std::shared_ptr<FJsonValue>& Element : *Guids)
	{
		FGuid Id;
		std::string Text;
		if (Element && Element->TryGetString(Text))
		{
			FGuid::Parse(Text, Id);
		}
		Entries.emplace_back(Id);
	}
}

bool FBFFocusChain::Contains(const UBFBaseDataObject* Object) const
{
	const uint32 Hash = GetTypeHash(Object != nullptr ? Object->GetObjectId() : FGuid());
	for (const FBFDataObjectKey& Entry : Entries)
	{
		if (Entry.GetHash() == Hash)
		{
			return true;
		}
	}
	return false;
}

bool FBFFocusChain::Equals(const FBFFocusChain& Other) const
{
	if (Entries.size() != Other.Entries.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < Entries.size(); ++Index)
	{
		if (Entries[Index].GetHash() != Other.Entries[Index].GetHash())
		{
			return false;
		}
	}
	return true;
}

std::vector<UBFBaseDataObject*> FBFFocusChain::GetFocusables(const UBFProjectData* Project) const
{
	std::vector<UBFBaseDataObject*> Focusables;
	if (Project == nullptr)
	{
		return Focusables;
	}
	for (const FBFDataObjectKey& Entry : Entries)
	{
		if (UBFBaseDataObject* Object = Project->FindObjectByGuid(Entry.GetId()))
		{
			Focusables.push_back(Object);
		}
	}
	return Focusables;
}

IMPLEMENT_STRUCT(FBFFocusChain, "/Script/Brackenfold")
{
	Struct.Super<FBFSerializableStructLegacy>();
}
