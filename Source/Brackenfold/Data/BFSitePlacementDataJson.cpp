// The site placement's JSON form.
#include "Source/Brackenfold/Data/BFSitePlacementData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

// The base form is built first and the two fields are added to it. The site goes in as its id
// text, not as a nested object, and InitFromJSONObject turns it back into an object through the
// project.
std::shared_ptr<FJsonObject> UBFSitePlacementData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetStringField("SiteData", BFJsonFormFields::GuidText(SiteData));
	Json->SetObjectField("Transform", BFJsonUtils::TransformToJson(Transform));
	return Json;
}

void UBFSitePlacementData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	// The base class runs before the null check, so it is called for a null form too.
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	SiteData = Cast<UBFSiteData>(BFJsonFormFields::ReadReference(*JsonObject, "SiteData", Project, UBFSiteData::StaticClass()));
	if (SiteData != nullptr)
	{
		// Removing first keeps a single binding when the form is read again for the same site;
		// without it, one perimeter change would call the handler twice.
		SiteData->OnPerimeterDataChanged.RemoveAll(this);
		SiteData->OnPerimeterDataChanged.AddUObject(this, &UBFSitePlacementData::HandlePerimeterDataChanged);
	}
	Transform = BFJsonFormFields::ReadTransform(*JsonObject, "Transform");
}
