// Reading the legacy JSON forms of owned objects into the project.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Json/JsonObject.h"

UBFBaseDataObject* UBFProjectData::GetOrCreateFromJSON(const std::shared_ptr<FJsonObject>& Form, const UClass* Class, UObject* Owner)
{
	std::string GuidText;
	FGuid Guid;
	if (Form == nullptr || !Form->TryGetStringField("Guid", GuidText) || !FGuid::Parse(GuidText, Guid))
	{
		return nullptr;
	}
	UBFBaseDataObject* Object = FindOrStubByGuid(Guid, Class, Owner);
	if (Object != nullptr)
	{
		Object->InitFromJSONObject(Form, this);
		StubbedObjectsFromJsonLegacy.Remove(Guid);
	}
	return Object;
}
