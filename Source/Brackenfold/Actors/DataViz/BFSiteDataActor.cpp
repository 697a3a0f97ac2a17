#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"

UBFBaseDataObject* ABFSiteDataActor::GetData() const { return SiteData.Get(); }

UBFPolyLineData* ABFSiteDataActor::GetPolyLineFromData() const { return PerimeterData.Get(); }

AActor* ABFSiteDataActor::GetImageUnderlayActorPointer() { return SiteImageActor.Get(); }

UObject* ABFSiteDataActor::GetImageData()
{
	return SiteImageActor != nullptr ? SiteImageActor->UnderlayImageData.Get() : nullptr;
}

IMPLEMENT_CLASS(ABFSiteDataActor, "/Script/Brackenfold")
{
	Class.Interface<IBFHasUnderlayImage>();
	Class.Property("SiteData", &ThisClass::SiteData);
	Class.Property("PerimeterData", &ThisClass::PerimeterData);
	Class.Property("SiteImageActor", &ThisClass::SiteImageActor);
}
