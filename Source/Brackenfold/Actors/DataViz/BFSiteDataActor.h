// ABFSiteDataActor: draws a site's perimeter polyline in every focus state and hosts the site's
// underlay image.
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
	void EndPlay(EEndPlayReason Reason) override;
	void PostInitializeComponents() override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	TObjectPtr<ABFReferenceUnderlayImageActor>* GetImageUnderlayActorPointer() override;
	// The site's image slot.
	TObjectPtr<UBFReferenceUnderlayImageData>* GetImageData() override;
	// The image actor takes the site actor's design option as its only owner.
	void SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor) override;

	TObjectPtr<UBFSiteData> SiteData;
	TObjectPtr<UBFPolyLineData> PerimeterData;
	TObjectPtr<ABFReferenceUnderlayImageActor> SiteImageActor;
};
