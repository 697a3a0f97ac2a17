// UBFSitePlacementData: where a design option places its site. Its transform is stored, compared
// and written, but, as the placed site answers it, GetTransform is the identity.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include <memory>

class FJsonObject;
class UBFProjectData;

class UBFSitePlacementData : public UBFBaseDataObject,
							 public IBFPlaceableData,
							 public IBFSelectableData,
							 public IBFRestorableData,
							 public IBFSnappableData
{
	DECLARE_CLASS(UBFSitePlacementData, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFSitePlacementData();

	// Ignores a transform within 1e-4 of the current one in every component (a negated quaternion
	// is the same rotation); otherwise OnSiteTransformChanged, then OnChanged.
	void SetTransform(const FTransform& NewTransform) override;
	// The site's perimeter changed: the placed shape did.
	void HandlePerimeterDataChanged();

	// Registers and follows the site's perimeter.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;
	// The site's answers, for the point in local space.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	bool HitTestPoint(const FVector2D& Point, float Distance) const override;
	// The site's records, the placement added to their owner chains, while the tip of the query's
	// focus chain is a focus root (a design option).
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;

	TObjectPtr<UBFSiteData> SiteData;
	FTransform Transform;

	TBFNamedEvent<UBFSitePlacementData*> OnSiteTransformChanged;

private:
	bool IsTipAFocusRoot(const FBFSnapQuery& Query) const;
};
