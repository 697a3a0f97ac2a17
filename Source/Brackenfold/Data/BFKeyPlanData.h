// UBFKeyPlanData: a floor-plan template that several levels share: its polylines, spaces and deck
// regions live inside it.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFKeptChangePath.h"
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
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

#include <string>
#include <string_view>
#include <vector>

class FJsonObject;
class UBFBuildingData;
class UBFProjectData;

class UBFPolyLineData;
class FBFKeyPlanSnapIndex;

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
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFKeyPlanData();

	std::string GetFriendlyName() const override { return Name; }
	// Binds the items added below the key plan, queues the pipelines their changes call for, tells
	// the levels about changed guides and measures, and queues the items' outgoing changes.
	void SubscribeToChanges() override;

	// A key plan in Outer, registered, named, with one closed boundary polyline without nodes,
	// stamped and bound; the caller lists it in its building.
	static UBFKeyPlanData* CreateKeyPlan(UBFProjectData* Project, UObject* Outer, const std::string& InName);
	// The first polyline of the items whose role is a boundary role; null for a key plan made from
	// a document stub without one.
	UBFPolyLineData* GetBoundaryPolyline() const;
	// The key plan's own events: each recalculation request runs its pipeline.
	void BindDataEvents(UBFProjectData* Project) override;
	// Each runs the key plan's pipeline of that kind for the key plan's project, pruning the
	// manager first unless bSkipPrune; spaces, frames and deck regions then re-notify the levels.
	void RecalcSpacesInternal(bool bSkipPrune);
	void RecalcStructuralFramesInternal(bool bSkipPrune);
	void RecalcNonStructuralWallsInternal(bool bSkipPrune);
	void RecalcDeckRegionsInternal(bool bSkipPrune);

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
	// The same, with room for the two segments an item of the key plan adds to it.
	FBFCrdtChangePath GetChangePathForItem() const;
	// The key plan's kept path (null, reported, for a key plan of no building), and the number of
	// its build: a path that starts with it holds while the number stays.
	const FBFCrdtChangePath* FindChangePath(uint64& OutBuildNumber) const;
	std::shared_ptr<BFSchema::keyPlan> WriteCrdtObject() const;
	// The whole key plan from the document: name, polylines, spaces, deck regions, underlay image
	// and creation time.
	void InitFromCrdt(const BFSchema::keyPlan& Object, UBFProjectData* Project);
	// A page change of the key plan: its name, its polylines (added, deleted, reshaped) and its
	// underlay image; spaces and deck regions are the analysis's own and are not taken.
	void UpdateFromCrdt(std::shared_ptr<BFSchema::keyPlan> Object, std::vector<FBFCrdtPathSegment> RelativeSegments);
	// Queues the key plan's place in the shared document as an outgoing change.
	void QueueSharedStateUpdate();
	// The document's polylines taken: new ones read and bound, ones it held and holds no more
	// deleted, known ones reshaped.
	void ApplyCrdtItems(const BFSchema::keyPlan& Object, UBFProjectData& Project);
	// Lists a polyline made under the key plan among its items and binds it as the drawing tools
	// do: its own events, and the deletion of every level of the key plan.
	void AddBoundItem(UBFPolyLineData* Polyline);
	// A tool starts or ends its use of the key plan: the spaces and deck-regions pipelines are told.
	void StartToolUse();
	void StopToolUse();

	// The boundary polyline's keys, and with a level in the focus chain those of the spatial
	// polylines, the spaces and the deck regions; the key plan is added to every key's parents.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// The records of the polylines that snap and of the underlay image, the key plan added to
	// their owner chains.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;
	// Where the polylines lie, for the snap queries; made at the first.
	FBFKeyPlanSnapIndex& GetSnapIndex() const;
	// Answered by the boundary polyline alone.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	bool HitTestPoint(const FVector2D& Point, float Distance) const override;
	// Each key's movable sub-object is moved with the whole key list; whether any moved.
	bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset) override;
	using IBFMoveableData::OffsetObjectPosition;
	// Registers, restores the spaces, deck regions and polylines with their bindings, runs the
	// pipelines without pruning, restores the underlay image and binds the key plan.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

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
	// The argument is the handlers' bSkipPrune.
	TBFNamedEvent<bool> OnRecalcSpacesInternal;
	TBFNamedEvent<bool> OnRecalcStructuralFramesInternal;
	TBFNamedEvent<bool> OnRecalcNonStructuralWallsInternal;
	TBFNamedEvent<bool> OnRecalcDeckRegionsInternal;

private:
	mutable std::shared_ptr<FBFKeyPlanSnapIndex> SnapIndex;
	// One notice per action, at the end of the current event context; OnChanged at once.
	void HandleReferenceGeometryChanged(UBFBaseDataObject* Polyline);
	void HandleSpaceAdded(UBFSpaceData* Space);
	void HandleSpaceRemoved(UBFSpaceData* Space);
	void HandlePipelineInputChanged(UBFPolyLineData* Polyline);
	void HandleAssetChanged(UBFBaseDataObject* Changed);
	void QueuePolylineOutgoingChange(UBFPolyLineData* Polyline);
	void QueueDeckRegionOutgoingChange(UBFDeckRegion* DeckRegion);
	void RequestRecalculation(TBFNamedEvent<bool>& Event, std::string_view TraceName);
	// The kept change path, built again when the building, its project or an id differs; null,
	// reported, for a key plan of no building.
	const FBFCrdtChangePath* FindChangePath() const;
	FBFCrdtChangePath BuildChangePath(const UBFBuildingData& Building) const;
	// The restore's part: the frame results unpublished, the deck regions told a tool ended, and
	// every pipeline run without pruning.
	void RestorePipelines();
	// Gets or creates the key plan's pipeline from the manager and runs it.
	template <typename ManagerType> void RunPipeline(bool bSkipPrune);

	// Every polyline's outgoing change starts with the key plan's path.
	mutable FBFKeptChangePath KeptChangePath;
};
