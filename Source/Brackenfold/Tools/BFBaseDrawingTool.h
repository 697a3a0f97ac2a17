// UBFBaseDrawingTool: the base of the tools that draw a chain of nodes point by point. The first
// click asks the owning state for something to draw (RequestNewDrawable); the state makes it,
// records the undo step and hands back a drawable through BeginDrawing. From then on one preview
// node follows the cursor, each click commits it, typed lengths and angles constrain it, the axis
// lock keeps it level or plumb with the previous node, and the back-out ends the drawing. Before
// the first click, an edge under the cursor shows two widgets measuring to its ends, into which a
// distance may be typed to start the drawing there.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FBFDrawable;
class FBFOverlayManager;
class IBFPlaceableData;
class UBFBaseDataObject;
struct FBFKeyedLineSegment;
class UBFInferencePoint;
class UBFNodeData;
class UBFPolyLineData;

enum class EBFDrawingToolState : int32
{
	Idle = 0,
	SnapDistanceInput = 1,
	Drawing = 2,
	LengthInput = 3,
	AngleInput = 4,
};

class UBFBaseDrawingTool : public UBFTool, public IBFAssemblyPlacingTool
{
	DECLARE_CLASS(UBFBaseDrawingTool, UBFTool)

public:
	std::optional<EBFAssemblyType> GetAssemblyType() const override { return AssemblyType; }

	void StartUsingTool(const FBFCursorContext& Context) override;
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	// While drawing: the node before the last; before it, on a hovered edge, the edge's nearer end.
	std::optional<FBFSnapOrigin> GetPlanePointOverride(bool bFocusIsLevel) const override;

	// The select input was pressed.
	virtual void HandleClick();
	// Puts the first nodes of a new drawing (drawing space); every drawing tool brings its own.
	virtual void StartDrawingAt(const FVector2D& Point);
	// Asks the owning state for a new drawable.
	virtual void SetStartPoint();
	// Commits the preview node and starts the next one.
	virtual void SetEndPoint();
	// The length and angle widgets after the preview moved to the canvas point.
	virtual void UpdateMeasureWidgets(const FVector2D& Point);
	virtual void UpdateAngleWidget(UBFPolyLineData* Widget, const FVector2D& Point);
	virtual void UpdateLengthWidget(UBFPolyLineData* Widget, const FVector2D& Point);
	// The widgets along a hovered edge before drawing starts.
	virtual void UpdateIdleHover();
	// Lays out the two widgets along the segment to the local point; an unset segment removes them.
	virtual void UpdateSnappedLineWidgets(const std::optional<FBFKeyedLineSegment>& Segment, const FVector2D& Point);
	virtual void SetWidgetEndPoints(UBFPolyLineData* Widget, const FVector2D& Start, const FVector2D& End);
	// Whether the preview may sit at the canvas point.
	virtual bool CanPlacePoint(const FVector2D& Point) const;

	// Called by the owning state once it made what is to be drawn: the drawing starts in the
	// placeable's space (canvas space without one) at the cursor.
	void BeginDrawing(IBFPlaceableData* Placeable, std::shared_ptr<FBFDrawable> InDrawable);
	// Between drawing and the typed inputs.
	void ToggleConstraintMode();
	// Leaves a typed input; a distance typed along a hovered edge starts the drawing there.
	void FinishConstraintInput();
	// Inverts the axis lock and replays the last trace.
	void ToggleAxisLock();
	// Drops typed values first; else ends the drawing (the preview and uncommitted nodes go, and
	// the creation step is taken back when no node is left) and finishes the tool.
	void BackOut();
	// The whole back-out at once, whatever is being typed: for a drawing that is left without the
	// user backing out.
	void EndDrawing();
	// Recomputes the preview from CursorPoint.
	void RefreshPreview();

	FVector2D ToDrawingSpace(const FVector2D& CanvasPoint) const;
	FVector2D FromDrawingSpace(const FVector2D& DrawingPoint) const;
	void SetCurrentNode(UBFNodeData* Node);
	void UpdateAxisInference(const UBFNodeData* Node, const std::vector<FVector2D>& ExtraDirections);
	void PlaceAxisInferencePoint(const FVector2D& DrawingPoint, const std::vector<FVector2D>& Directions);
	std::vector<FVector2D> CollectSnapDirections() const;
	bool SwitchToAngleInput();
	bool LeaveConstraintInput();
	void UpdatePreviewOverlay();
	EBFPolylineAttributes GetDrawableAttributes() const;
	// The snapped-line widget at the hovered edge's end nearer the cursor; null unless both exist.
	UBFPolyLineData* GetNearestSnappedLineWidget() const;

	// The drawable's nodes; none without a drawable.
	std::vector<TObjectPtr<UBFNodeData>> GetDrawableNodes() const;
	int32 NumDrawableNodes() const { return static_cast<int32>(GetDrawableNodes().size()); }
	// The 2D point of the node at the index from the end (1 is the last), mapped to the canvas.
	FVector2D NodeFromEndOnCanvas(int32 FromEnd) const;

	TBFNamedEvent<FBFCursorContext> RequestNewDrawable;
	std::string RequestNewDrawableTraceName;
	std::optional<EBFAssemblyType> AssemblyType;
	std::shared_ptr<FBFDrawable> Drawable;
	FBFPlanePoint CursorPoint;
	EBFDrawingToolState ToolState = EBFDrawingToolState::Idle;
	int32 CommittedNodeCount = 0;
	FTransform DrawingTransform = FTransform::Identity;
	TObjectPtr<UBFNodeData> CurrentNode;
	bool bIsAxisLocked = false;
	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	bool bLengthConstraintActive = false;
	float LengthConstraint = 10000.0f;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
	bool bAngleConstraintActive = false;
	float AngleConstraint = 180.0f;
	TObjectPtr<UBFInferencePoint> AxisInferencePoint;
	bool bPreviewSuppressed = false;
	bool bCurrentNodeMoved = false;
	TObjectPtr<UBFPolyLineData> SnappedLineStartWidget;
	float SnapStartDistance = 10000.0f;
	TObjectPtr<UBFPolyLineData> SnappedLineEndWidget;
	float SnapEndDistance = 10000.0f;
	std::optional<FBFSelectionKey> SnappedEdgeKey;

protected:
	// The two nodes every drawing tool starts with: the start node and the preview node, current.
	void AddStartNodes(const FVector2D& Point);
	// OnToolFinished from BackOut.
	void Finish();
	void ClearTypedConstraints();
	// Gives the keyboard back to the game viewport.
	static void ReturnKeyboardFocus();
	// The on-screen overlays of the widgets; null before the data owner installed them.
	static std::shared_ptr<FBFOverlayManager> GetOverlayManager();
	// An ignored annotation polyline under the focus tip, its role's height the canvas's selection
	// plane, laid out by Layout and committed through OnCommitted when the user types into it.
	UBFPolyLineData* CreateWidget(const UClass* RoleClass, const char* Name, const std::function<void(UBFPolyLineData*)>& Layout,
		void (UBFBaseDrawingTool::*OnCommitted)());
	// Forgets the widget and nulls the member.
	void ForgetWidget(TObjectPtr<UBFPolyLineData>& Widget);
	void HandleLengthCommitted();
	void HandleAngleCommitted();
	void HandleSnapStartCommitted();
	void HandleSnapEndCommitted();
	// The hovered edge's segment; false when it cannot be built.
	bool MakeSnappedEdgeSegment(FBFKeyedLineSegment& OutSegment) const;
	// The cursor in the space of the placeable under focus.
	FVector2D GetLocalCursorPosition() const;
};
