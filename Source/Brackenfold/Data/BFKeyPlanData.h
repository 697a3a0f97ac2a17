// UBFKeyPlanData: a floor-plan template that several levels share: its polylines, spaces and deck
// regions live inside it.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralBayAnalysis.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>

#include <string>
#include <vector>

class UBFPolyLineData;

class UBFKeyPlanData : public UBFBaseDataObject,
					   public IBFHasSpatialData,
					   public IBFSelectableData,
					   public IBFRestorableData,
					   public IBFSnappableData,
					   public IBFMoveableData,
					   public IBFDeleteableData
{
	DECLARE_CLASS(UBFKeyPlanData, UBFBaseDataObject)

public:
	UBFKeyPlanData();

	std::string GetFriendlyName() const override { return Name; }
	// Binds the items added below the key plan, queues the pipelines their changes call for, tells
	// the levels about changed guides and measures, and queues the items' outgoing changes.
	void SubscribeToChanges() override;

	// OnKeyPlanChanged once per action (deferred to the end of the current event context), then
	// OnChanged at once.
	void QueueKeyPlanChanged();
	// Requests the recalculations that a changed input calls for, each once per event context.
	void QueuePipelinesForChangedData(UBFBaseDataObject* Changed, uint64 ExtraAttributes, bool bForce);
	void BindPolylineEvents(UBFPolyLineData* Polyline);
	void BindSpaceEvents(UBFSpaceData* Space);
	void BindDeckRegionEvents(UBFDeckRegion* DeckRegion);
	// Deletes a polyline of the key plan and queues the pipelines it fed.
	void HandlePolyLineDeleteRequested(UBFPolyLineData* Polyline);
	// The key plan's place in the shared document.
	FBFCrdtChangePath GetChangePath() const;
	std::shared_ptr<BFSchema::keyPlan> WriteCrdtObject() const;
	// A page change of the key plan: only its underlay image is taken over.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::keyPlan> Object, std::vector<FBFCrdtPathSegment> RelativeSegments);

	std::string Name;
	// Found by the plan analysis.
	std::vector<FBFStructuralBayAnalysis> AnalyzedStructuralBays;
	std::vector<TObjectPtr<UBFSpaceData>> Spaces;
	std::vector<TObjectPtr<UBFDeckRegion>> DeckRegions;
	TObjectPtr<UBFReferenceUnderlayImageData> UnderlayImageData;
	uint64 CreationTime = 0;
	// The key plan's canvas items, which the levels that show it work on.
	FBFCanvasArray KeyplanItems;

	TBFNamedEvent<UBFKeyPlanData*> OnKeyPlanChanged;
	// One of the key plan's guide or measure polylines changed.
	TBFNamedEvent<UBFKeyPlanData*> OnKeyPlanChangedReferenceGeometry;
	// Changed data needs the spaces, structural frames, non-structural walls or deck regions
	// worked out again.
	TBFNamedEvent<UBFKeyPlanData*> OnRecalcSpacesInternal;
	TBFNamedEvent<UBFKeyPlanData*> OnRecalcStructuralFramesInternal;
	TBFNamedEvent<UBFKeyPlanData*> OnRecalcNonStructuralWallsInternal;
	TBFNamedEvent<UBFKeyPlanData*> OnRecalcDeckRegionsInternal;

private:
	// One notice per action, at the end of the current event context; OnChanged at once.
	void HandleReferenceGeometryChanged(UBFBaseDataObject* Polyline);
	void HandleSpaceRemoved(UBFSpaceData* Space);
	void HandlePipelineInputChanged(UBFPolyLineData* Polyline);
	void HandleAssetChanged(UBFBaseDataObject* Changed);
	void QueuePolylineOutgoingChange(UBFPolyLineData* Polyline);
	void QueueDeckRegionOutgoingChange(UBFDeckRegion* DeckRegion);
	void RequestRecalculation(TBFNamedEvent<UBFKeyPlanData*>& Event, const char* TraceName);
};
