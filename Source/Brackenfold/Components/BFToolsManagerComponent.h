// UBFToolsManagerComponent: the player controller's component "ToolsManagerComp". It runs the
// active tool: every changed mouse trace of the controller is snapped, shown through the snap
// indicator and then handed to the tool; every mouse move is forwarded to it. It owns the selection
// data ("SelectionDataObject") and the focus manager ("FocusManager"), the tool overlays, the
// snapping options and the snap registry, and it is the path by which tools and states reach the
// data owner, the project, the change broker and the project history.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyFilterSet.h"
#include "Source/Brackenfold/Data/Structures/BFLineSnapMap.h"
#include "Source/Brackenfold/Data/Structures/BFPointSnapMap.h"
#include "Source/Brackenfold/Enums/BFAssemblyTool.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFLevelReferenceModeFlags.h"
#include "Source/Brackenfold/Enums/BFSnappablePointType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Tools/BFOverlayDrawingManager.h"
#include "Source/Brackenfold/Tools/BFStatusTextDelegate.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorSnapping.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapPlaneContext.h"

#include <optional>

class UBFBaseDataObject;
class UBFDataObjectChangeBroker;
class UBFDataOwner;
class UBFDesignCanvas;
class UBFFocusManager;
class UBFProjectData;
class UBFProjectHistoryData;
class UBFSelectionData;
class UBFSnapIndicatorWidget;
class UBFTool;
class IBFSnappableData;
struct FBFCursorContext;
struct FBFSnapQuery;

class UBFToolsManagerComponent : public UActorComponent, public IBFCursorSnapping
{
	DECLARE_CLASS(UBFToolsManagerComponent, UActorComponent)

public:
	UBFToolsManagerComponent();

	// Binds the controller's mouse events, makes the snap indicator and hands the focus manager
	// its data owner.
	void BeginPlay() override;

	// Each reaches the owning player controller's data owner; null when the owner is not the
	// application's player controller or a step is missing.
	UBFDataOwner* GetDataOwner() const;
	UBFProjectData* GetProjectData() const;
	UBFDataObjectChangeBroker* GetChangeBroker() const;
	UBFProjectHistoryData* GetProjectHistory() const;
	// The design canvas of the root of the project's focus chain; null without one.
	UBFDesignCanvas* GetActiveCanvas() const;

	// The new active tool, made but not started; null when the active tool already is of the
	// class (or a subclass of it). A tool name that is not empty becomes the tool's display name.
	UBFTool* BeginUsingTool(TSubclassOf<UBFTool> ToolClass, const FText& ToolName);
	// Broadcasts OnActiveToolChanged only for a different tool; refreshes every overlay always.
	void SetActiveTool(UBFTool* NewTool);
	void StartActiveTool(const FBFCursorContext& Cursor);
	// Ends the active tool (the active canvas's inference points go first) and leaves no tool
	// active; OnActiveToolChanged is broadcast with null, also when no tool was active.
	void EndActiveTool();
	// Asks the page to start its default tool of the kind for the assembly type.
	void RequestStartDefaultAssemblyTool(EBFAssemblyTool Tool, EBFAssemblyType Type);
	// Every binding of the listener leaves the snap events but OnDisplaySnapWidget.
	void UnbindSnapEvents(const UObject* Listener);
	// The selection data's ignored objects emptied, its hover options as its class default has them.
	void ResetSelectionOptions();
	// The snap filters emptied, the snapping option flags as the class default has them.
	void ResetSnappingOptions();

	// A wheel zoom happened now, at the current mouse position.
	void SetCameraZooming();
	// Forced, or within half a second (world time) of the last wheel zoom.
	bool GetIsCameraZooming() const;

	// The page's snapping distance; a negative or non-finite value is refused (reported), keeping
	// the old one. 0 turns the length step off.
	void SetSnappingDistance(float NewDistance);

	// --- The snap registry (per owner: no two parallel segments, no two points within 0.002) ---
	// False, with nothing broadcast, when the owner holds a parallel segment; else the owner's and
	// the global snap events run (seeing the registry before the add) and the segment joins.
	bool AddLineSnap(IBFSnappableData* Owner, const FBFSnappableLineSegment& Segment);
	bool AddPointSnap(IBFSnappableData* Owner, const FBFSnappablePoint& Point);
	// Each given element is unsnapped (its events run, registered or not) and every registered
	// element matching it leaves; an owner left empty loses its entry.
	void RemoveLineSnap(IBFSnappableData* Owner, const std::vector<FBFSnappableLineSegment>& Segments);
	void RemovePointSnap(IBFSnappableData* Owner, const std::vector<FBFSnappablePoint>& Points);
	// The registry follows the state's candidates; an invalid state clears it and hides the
	// indicator, a state without a kind hides it, else it is shown; the plumb-bob lines go to
	// overlays 0 and 1.
	void SetAppSnapState(const FBFAppSnapState& State);
	// Appends every registered segment and point; false, with nothing appended, when the registry
	// is empty.
	bool GetActiveSnaps(std::vector<FBFSnappableLineSegment>& OutSegments, std::vector<FBFSnappablePoint>& OutPoints) const;
	const FBFAppSnapState& GetAppSnapState() const { return AppSnapState; }

	// --- Snap evaluation ---
	// The planes searched for the cursor and the focused level's heights.
	FBFSnapPlaneContext GetSnapPlaneContext(const FBFCursorContext& Context) override;
	// The candidates near the cursor on every plane, ranked, and the winner applied.
	FBFAppSnapState EvaluateSnapCandidates(FBFCursorContext Context, const FBFSnapPlaneContext& PlaneContext) override;
	std::vector<FBFSnappablePoint> GatherSnappablePoints(const FBFSnapQuery& Query) const;
	std::vector<FBFSnappableLineSegment> GatherSnappableLineSegments(const FBFSnapQuery& Query) const;
	// The grid-line crossing nearest the cursor, when it lies within the tolerance.
	bool GetGridSnapPoint(const FVector2D& Origin, const FVector2D& Cursor, float Tolerance, std::vector<FBFSnappablePoint>& OutPoints) const;
	// With bf.Debug.ConcentricSnap: the snap origin, the cursor and the line between them.
	void DrawSnapOriginDebug(const FBFSnapPlaneContext& PlaneContext, const FBFCursorContext& Context) const;

	// The controller's events: every changed trace (snapped here in place), every mouse move.
	void HandleMouseTraceMove(FBFCursorContext& Cursor);
	void HandleMouseMove(FVector2D ScreenPosition);

	TObjectPtr<UBFTool> ActiveTool;
	TObjectPtr<UBFSelectionData> SelectionData;
	TObjectPtr<UBFFocusManager> FocusManager;
	FBFOverlayDrawingManager Overlays;

	// Whether a polyline that receives its first priority goes on top (else to the bottom).
	bool bNewPolyLinesWithHighestPriority = true;
	// Which levels beside the focused one are shown for reference; toggled bit by bit by the
	// workspace state, which then broadcasts OnLineReferenceFlagsChanged.
	EBFLevelReferenceModeFlags CurrentLineReferenceFlags = EBFLevelReferenceModeFlags::None;
	TBFNamedEvent<> OnLineReferenceFlagsChanged;
	// A snap was found: world location, screen position, offset, kind and an optional label.
	TBFNamedEvent<FVector, FVector2D, FVector2D, EBFSnappablePointType, std::optional<FText>> OnDisplaySnapWidget;
	// Snapping ended.
	TBFNamedEvent<> OnRemoveSnapWidget;
	TBFNamedEvent<> OnSnapToggleChanged;
	TBFNamedEvent<FBFSnappableLineSegment> OnSnappedToLineSegmentGlobal;
	TBFNamedEvent<FBFSnappableLineSegment> OnUnsnappedFromLineSegmentGlobal;
	TBFNamedEvent<FBFSnappablePoint> OnSnappedToPointGlobal;
	TBFNamedEvent<FBFSnappablePoint> OnUnsnappedFromPointGlobal;
	TBFNamedEvent<EBFAssemblyTool, EBFAssemblyType> OnRequestStartDefaultAssemblyTool;

	// Objects and key kinds that take no part in snapping.
	FBFSelectionKeyFilterSet SnappableFilters;
	// The snapping options, reset together from the class default with bDragInteractionActive.
	// Out-of-focus candidates are the derived ones (grid, other levels' geometry and crossings with it).
	bool bExcludeSelectionFromSnapping = false;
	bool bExcludeRelatedToSelection = true;
	bool bSnappingSuspended = false;
	bool bNoSnapWhileSelection = false;
	bool bIgnoreOutOfFocusSnaps = true;

	bool bForceCameraZooming = false;
	// Set while the camera is orbited, panned or flown and while a marquee is drawn.
	bool bDragInteractionActive = false;
	// World seconds.
	double LastZoomTime = 0.0;
	FVector2D ZoomMousePosition = FVector2D(0.0, 0.0);
	FVector2D CurrentMousePosition = FVector2D(0.0, 0.0);

	// Length-step snapping and the grid-point candidate.
	bool bSnappingEnabled = true;
	float SnappingDistance = 2.54f;

	FBFStatusTextDelegate LeftStatusTextDelegate;
	FBFStatusTextDelegate ToolTipTextDelegate;
	FBFStatusTextDelegate RightStatusTextDelegate;
	TMulticastDelegate<void(UBFTool*)> OnActiveToolChanged;

	UBFSnapIndicatorWidget* GetSnapIndicatorWidget() const { return SnapIndicatorWidget.Get(); }

private:
	// A valid active tool ends, after the active canvas's inference points are cleared.
	void EndToolInUse();
	void UpdateLineSnaps(const std::vector<FBFSnappableLineSegment>& Segments);
	void UpdatePointSnaps(const std::vector<FBFSnappablePoint>& Points);
	// Points first, then segments.
	void ClearAllSnaps();
	// The entries of objects gone since they were snapped to, points first, then segments.
	void DropSnapsOfGoneObjects();
	// The candidate filters shared by points and segments: excluded and related keys, the snap
	// filters and, when asked, what lies out of focus.
	template <typename RecordType> void FilterCandidates(std::vector<RecordType>& Records, const FBFSnapQuery& Query) const;
	std::vector<FBFSnappableLineSegment> GatherSegmentsInFrustum(const FBFSnapQuery& Query) const;

	TObjectPtr<UBFSnapIndicatorWidget> SnapIndicatorWidget;
	TObjectPtr<UObject> CurrentlySnappedToObj;
	TMap<TObjectPtr<UBFBaseDataObject>, FBFLineSnapMap> ActiveSnapLines;
	TMap<TObjectPtr<UBFBaseDataObject>, FBFPointSnapMap> ActiveSnapPoints;
	FBFAppSnapState AppSnapState;
};
