// UBFTool: the base of the interactive tools. The tools manager makes the active tool (it is the
// tool's outer); the state that asked for it starts it with the controller's last cursor context,
// hands it every changed mouse trace (already snapped) and every mouse move, and ends it when
// another tool replaces it. The base shows the tool's name on the status bar, keeps the last
// cursor context and snap state, owns the annotation polylines the tool made, runs the hover and
// inference updates of each trace and, when the tool ends, puts the tool options back.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Timers/TimerHandle.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Enums/BFSelectionPlaneMode.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Tools/BFStatusTextDelegate.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapOrigin.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class IBFPlaceableData;
class UBFBaseDataObject;
class UBFDataObjectChangeBroker;
class UBFDesignCanvas;
class UBFFocusManager;
class UBFInferencePoint;
class UBFKeyPlanData;
class UBFNodeData;
class UBFPolyLineData;
class UBFProjectData;
class UBFProjectHistoryData;
class UBFSelectionData;
class UBFToolsManagerComponent;
class UClass;

class UBFTool : public UObject
{
	DECLARE_CLASS(UBFTool, UObject)

public:
	// Shows "TOOL: <name>", clears the tooltip, offers derived snap points, opens the editable layers
	// and keeps the context. A key-plan tool tells the focused key plan's pipelines first.
	virtual void StartUsingTool(const FBFCursorContext& Context);
	// Tells the key plan's pipelines, drops the tool's snap bindings, puts the tool options back,
	// deletes the transient annotations in one broker batch and empties the left status text.
	virtual void EndUsingTool();
	virtual void HandleMouseMove(const FVector2D& ScreenPosition);
	// Hovers from the trace, keeps the context and the snap state, then updates the inference hover.
	virtual void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState);
	// Whether a node may give an inference point a direction.
	virtual bool CanInferFromNode(const UBFNodeData* Node) const;
	// Where the snapping measures from, given whether a level is the focus tip; none here.
	virtual std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const;
	virtual EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const;
	// The height of the Custom plane.
	virtual float GetCustomPlaneHeight() const;
	// The layers made visible and editable when the tool starts; Undefined stands for none.
	virtual std::vector<EBFVisibilityLayerName> GetEditableLayers() const;

	// The tools manager that made the tool (its outer); null for a tool made elsewhere.
	UBFToolsManagerComponent* GetToolsManager() const;
	UBFSelectionData* GetSelectionData() const;
	UBFDesignCanvas* GetDesignCanvas() const;
	UBFDataObjectChangeBroker* GetChangeBroker() const;
	UBFProjectData* GetProjectData() const;
	UBFProjectHistoryData* GetProjectHistory() const;
	UBFFocusManager* GetFocusManager() const;
	// The key plan of the level at the focus tip; null when the tip is no level.
	UBFKeyPlanData* GetFocusedKeyPlan() const;
	// The focus-chain entry nearest the tip that can be placed; null when none.
	IBFPlaceableData* GetFocusedPlaceable() const;
	// The tip of the focus chain: the outer of the tool's annotation polylines.
	UBFBaseDataObject* GetAnnotationOuter() const;

	// A new open polyline of the role under the outer's polyline container, with its role's minimum
	// of nodes, listed among the outer's canvas items and in Annotations. An ignored one is transient
	// and neither hovered, selected nor snapped to. The initialiser runs before it is ignored.
	UBFPolyLineData* CreateAnnotationPolyline(UBFBaseDataObject* Outer, const UClass* RoleClass, std::string_view Name,
		const std::function<void(UBFPolyLineData*)>& Initialiser, bool bIgnored);
	// Un-ignores the object, drops it from Annotations and marks it for deletion; false for null.
	bool ForgetObject(UBFBaseDataObject* Object);
	// Hovers the next of the candidates under the cursor.
	void BumpAndRefreshProject();
	// Undoes the newest history entry without keeping it for redo.
	void RevertLastHistoryEntry();
	// Lets hovering make inference points again.
	void ClearInferenceDisabled();
	// A new inference point at the origin of a move, rotate, scale or mirror, along the selected
	// edges when they are collinear and towards the previous point when given; the old point leaves
	// the canvas. The selected sub-objects are no longer hovered or snapped to.
	UBFInferencePoint* PlaceTransformInferencePoint(
		UBFInferencePoint* OldPoint, const FBFPlanePoint& Origin, const std::optional<FBFPlanePoint>& PreviousPoint);

	// Starts, restarts or leaves the inference timer after the snapped object of the last trace.
	void UpdateInferenceHover();
	// Schedules the creation of an inference point at the point, or the removal of the transient one
	// already there.
	void StartInferenceTimer(const FBFSnappablePoint& Point);
	void ClearInferenceTimer();
	bool IsInferenceTimerPending() const;

	TBFNamedEvent<> OnToolFinished;
	std::string OnToolFinishedTraceName;
	FBFStatusTextDelegate TooltipTextDelegate;
	FBFStatusTextDelegate LeftStatusTextDelegate;
	FBFStatusTextDelegate RightStatusTextDelegate;
	FText ToolDisplayName;
	FBFCursorContext LastCursorContext;
	FBFAppSnapState LastSnapState;
	std::vector<FBFDataObjectKey> Annotations;
	// While set the tools manager hands the tool no traces; a start clears it.
	bool bIgnoreMouseMoveTraces = false;

protected:
	// OnToolFinished under "<Class>::<Method>::OnToolFinished".
	void BroadcastToolFinished(std::string_view ClassAndMethod);
	// Empties the selection and snapping options, leaves inference disabled and clears the canvas's
	// inference points with the inference timer.
	void ResetToolOptions();
	// Runs the inference timer's action.
	void HandleInferenceTimer();
	// The directions of the segments the point lies on or next to, as unit vectors.
	std::vector<FVector2D> CollectInferenceDirections(const FBFSnappablePoint& Point) const;

	FTimerHandle InferenceTimer;
	FVector2D PendingInferenceLocation = FVector2D(0.0, 0.0);
	std::vector<FVector2D> PendingInferenceDirections;
	// The snapped object of the last trace while inference points could be made; empty for none.
	FBFAppSnapState::FSnapped HoveredSnapPoint;
	// Set when the pending timer removes this point instead of making one.
	TWeakObjectPtr<UObject> PendingInferenceRemoval;

private:
	void RemoveAnnotations();
};
