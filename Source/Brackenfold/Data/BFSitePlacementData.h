// UBFSitePlacementData: where a design option places its site.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

class UBFSitePlacementData : public UBFBaseDataObject,
							 public IBFPlaceableData,
							 public IBFSelectableData,
							 public IBFRestorableData,
							 public IBFSnappableData
{
	DECLARE_CLASS(UBFSitePlacementData, UBFBaseDataObject)

public:
	UBFSitePlacementData();

	FTransform GetTransform() const override { return Transform; }
	// Ignores a transform whose every component lies within 0.0001 of the current one; otherwise
	// broadcasts OnSiteTransformChanged, then OnPlaceableChanged.
	void SetTransform(const FTransform& NewTransform) override;

	TObjectPtr<UBFSiteData> SiteData;
	FTransform Transform;

	TBFNamedEvent<UBFSitePlacementData*> OnSiteTransformChanged;
};
