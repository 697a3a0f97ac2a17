// The site's JSON form.
#include "Source/Brackenfold/Data/BFSiteData.h"

#include "Source/Brackenfold/Data/BFJsonFormFields.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"

// Both fields are written even when the object is missing, then with a null form. Only the single
// "SiteImage" is written, though reading also accepts a "SiteImages" array.
std::shared_ptr<FJsonObject> UBFSiteData::GetJSONObject() const
{
	std::shared_ptr<FJsonObject> Json = Super::GetJSONObject();
	Json->SetObjectField("PerimeterData", PerimeterData != nullptr ? PerimeterData->GetJSONObject() : nullptr);
	Json->SetObjectField("SiteImage", SiteImage != nullptr ? SiteImage->GetJSONObject() : nullptr);
	return Json;
}

void UBFSiteData::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	Super::InitFromJSONObject(JsonObject, Project);
	if (JsonObject == nullptr)
	{
		return;
	}
	// A perimeter that names no usable object leaves the site's as it is.
	if (auto* Perimeter = Cast<UBFPolyLineData>(BFJsonFormFields::ReadOwned(*JsonObject, "PerimeterData", Project, UBFPolyLineData::StaticClass(), this)))
	{
		PerimeterData = Perimeter;
	}
	const UClass* ImageClass = UBFReferenceUnderlayImageData::StaticClass();
	// The array is read before the single field so that a usable "SiteImage" wins over it; among
	// several array entries, each overwrites the one before. These assignments bypass
	// SetSiteImage, so they neither mark the previous image for deletion nor broadcast.
	BFJsonFormFields::ReadOwnedArray(*JsonObject, "SiteImages", Project, ImageClass, this,
		[this](UBFBaseDataObject* Image) { SiteImage = Cast<UBFReferenceUnderlayImageData>(Image); });
	std::shared_ptr<FJsonObject> ImageForm;
	// An absent, null or empty form leaves the image as it stands.
	if (JsonObject->TryGetObjectField("SiteImage", ImageForm) && ImageForm != nullptr && !ImageForm->IsEmpty())
	{
		if (auto* Image = Cast<UBFReferenceUnderlayImageData>(BFJsonFormFields::ReadOwned(*JsonObject, "SiteImage", Project, ImageClass, this)))
		{
			SiteImage = Image;
		}
	}
}
