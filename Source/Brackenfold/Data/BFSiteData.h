// UBFSiteData: a site: its perimeter polyline and its underlay image.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

class UBFSiteData : public UBFBaseDataObject, public IBFRestorableData, public IBFSelectableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFSiteData, UBFBaseDataObject)

public:
	UBFSiteData();

	// The area inside the perimeter; 0 without a closed perimeter of three nodes or more.
	float GetArea();
	// Queues the site's record as an outgoing change when one of its polylines changes.
	void SubscribeToChanges() override;
	// The site's place in the shared document: its outer's path and the key "site".
	FBFCrdtChangePath GetChangePath() const;
	// Unbinds the old image's events, stores the image, broadcasts OnSiteImageSet and OnChanged.
	void SetSiteImage(UBFReferenceUnderlayImageData* Image);
	// A page change of the site: only its image is taken over.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::site> Object, std::vector<FBFCrdtPathSegment> RelativeSegments);

	TObjectPtr<UBFPolyLineData> PerimeterData;
	TObjectPtr<UBFReferenceUnderlayImageData> SiteImage;

	TBFNamedEvent<UBFSiteData*> OnPerimeterDataChanged;
	TBFNamedEvent<UBFSiteData*> OnSiteImageSet;

private:
	void HandlePolylineChanged(UBFBaseDataObject* Polyline);
};
