// ABFSiteDataActor: draws a site with its perimeter.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"

class ABFReferenceUnderlayImageActor;
class UBFBaseDataObject;
class UBFPolyLineData;
class UBFSiteData;

class ABFSiteDataActor : public ABFBaseDataVizActor, public IBFHasUnderlayImage
{
	DECLARE_CLASS(ABFSiteDataActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	TObjectPtr<ABFReferenceUnderlayImageActor>* GetImageUnderlayActorPointer() override;
	TObjectPtr<UBFReferenceUnderlayImageData>* GetImageData() override;
	void SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor) override;

	TObjectPtr<UBFSiteData> SiteData;
	TObjectPtr<UBFPolyLineData> PerimeterData;
	TObjectPtr<ABFReferenceUnderlayImageActor> SiteImageActor;
};
