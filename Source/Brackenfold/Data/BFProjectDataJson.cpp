// Reading the legacy JSON forms of owned objects into the project.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

// The GUID is read and checked before anything is looked up, so a rejected form leaves the project
// untouched. A null form, a missing field, unparsable text and a GUID that parses but is not valid
// all end the same way: a report and null.
UBFBaseDataObject* UBFProjectData::GetOrCreateFromJSON(const std::shared_ptr<FJsonObject>& Form, const UClass* Class, UObject* Owner)
{
	std::string GuidText;
	FGuid Guid;
	if (Form == nullptr || !Form->TryGetStringField("Guid", GuidText) || !FGuid::Parse(GuidText, Guid) || !Guid.IsValid())
	{
		BF_REPORT_FAILED_ASSERTION("A %s form without a usable \"Guid\" is skipped", Class != nullptr ? Class->GetName().c_str() : "null");
		return nullptr;
	}
	UBFBaseDataObject* Object = FindOrStubByGuid(Guid, Class, Owner);
	if (Object == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("A %s form names %s, an object of another class, and is skipped", Class != nullptr ? Class->GetName().c_str() : "null",
			Guid.ToString(EGuidFormats::Digits).c_str());
		return nullptr;
	}
	Object->InitFromJSONObject(Form, this);
	// The object now has its data, so its GUID no longer counts as a stub's.
	StubbedObjectsFromJsonLegacy.Remove(Guid);
	return Object;
}
