// The design option's JSON form.
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFJsonFormFields.h"

std::shared_ptr<FJsonObject> UBFTopLevelDesignOptionData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("OptionName", OptionName);
	Json->SetStringField("OptionDescription", OptionDescription);
	// The canvas is nested in full; an option without one passes a null object for the field.
	Json->SetObjectField("Canvas", Canvas != nullptr ? Canvas->GetJSONObject() : nullptr);
	return Json;
}

void UBFTopLevelDesignOptionData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// The base class is given the form even when it is null; the option's own fields then keep
	// their values.
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	OptionName = JsonObject->GetStringField("OptionName");
	// The description may be absent, in which case the current text stays.
	JsonObject->TryGetStringField("OptionDescription", OptionDescription);
	// The canvas is read as a part of this option, which is passed as its owner. The site is only
	// a reference, so no owner goes with it.
	Canvas = Cast<UBFDesignCanvas>(BFJsonFormFields::ReadOwned(*JsonObject, "Canvas", Project, UBFDesignCanvas::StaticClass(), this));
	SiteData = Cast<UBFSiteData>(BFJsonFormFields::ReadReference(*JsonObject, "SiteData", Project, UBFSiteData::StaticClass()));
}
