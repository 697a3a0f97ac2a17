// UBFSiteData: the plot of land of a project: its closed perimeter polyline (owned) and, optionally,
// one underlay image laid under it, which the site deletes when it is replaced or cleared.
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

class FJsonObject;
class UBFProjectData;

class UBFSiteData : public UBFBaseDataObject, public IBFRestorableData, public IBFSelectableData, public IBFSnappableData
{
	DECLARE_CLASS(UBFSiteData, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFSiteData();

	// The area enclosed by the perimeter, never negative; 0 with fewer than three nodes.
	float GetArea();
	// Deletes the attached image and attaches the new one (null clears). Attaching the image that
	// is attached already changes nothing.
	void SetSiteImage(UBFReferenceUnderlayImageData* NewImage);
	// Makes the attached image's deletion, from anywhere, detach it from the site first.
	void BindSiteImageDataEvents();
	void HandlePerimeterDataChanged(UBFBaseDataObject* Perimeter);
	// Queues the site's record as an outgoing change when one of its polylines changes.
	void SubscribeToChanges() override;
	// The site's place in the shared document: its outer's path and the key "site".
	FBFCrdtChangePath GetChangePath() const;
	// A page change of the site: only its image is taken over.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::site> Object, std::vector<FBFCrdtPathSegment> RelativeSegments);

	// Registers, restores the perimeter (bound to the site) and the image, binds the image.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;
	// The site is hit where its perimeter is.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	bool HitTestPoint(const FVector2D& Point, float Distance) const override;
	// The perimeter's records, then the image's, the site added to their owner chains; the image's
	// points go straight to the caller, before the perimeter's and without the site in their
	// chains, and only the perimeter's points count for the answer.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	TObjectPtr<UBFPolyLineData> PerimeterData;
	TObjectPtr<UBFReferenceUnderlayImageData> SiteImage;

	TBFNamedEvent<> OnPerimeterDataChanged;
	// The image attached, or null when it was cleared.
	TBFNamedEvent<UBFReferenceUnderlayImageData*> OnSiteImageSet;
	// The attached image is being deleted.
	TBFNamedEvent<> OnSiteImageRemoved;

private:
	void HandlePolylineChanged(UBFBaseDataObject* Polyline);
};
