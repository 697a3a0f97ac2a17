#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

std::shared_ptr<FJsonObject> FBFSelectionKey::GetJSONObject() const
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetField("MainObject", BFJsonUtils::DataObjectReferenceToJson(MainObject.Get()));
	Json->SetField("SubObject1", BFJsonUtils::DataObjectReferenceToJson(SubObject1.Get()));
	Json->SetField("SubObject2", BFJsonUtils::DataObjectReferenceToJson(SubObject2.Get()));
	return Json;
}

void FBFSelectionKey::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)JsonObject;
	(void)Project;
}

void FBFSelectionKey::AddStructReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(MainObject);
	Collector.AddReferencedObject(SubObject1);
	Collector.AddReferencedObject(SubObject2);
	for (TObjectPtr<UObject>& Parent : ParentHierarchy)
	{
		Collector.AddReferencedObject(Parent);
	}
}

uint32 GetTypeHash(const FBFSelectionKey& Key)
{
	return HashCombine(PointerHash(Key.MainObject.Get()), HashCombine(PointerHash(Key.SubObject1.Get()), PointerHash(Key.SubObject2.Get())));
}

IMPLEMENT_STRUCT(FBFSelectionKey, "/Script/Brackenfold")
{
	Struct.Property("MainObject", &ThisStruct::MainObject);
	Struct.Property("SubObject1", &ThisStruct::SubObject1);
	Struct.Property("SubObject2", &ThisStruct::SubObject2);
	Struct.Property("SubObjIndex1", &ThisStruct::SubObjIndex1);
	Struct.Property("SubObjIndex2", &ThisStruct::SubObjIndex2);
	Struct.Property("bIsExtendedKey", &ThisStruct::bIsExtendedKey);
	Struct.Property("ParentHierarchy", &ThisStruct::ParentHierarchy);
}
