/*
 * Draws a line node by node: a click fixes the current point, and the drawable's last node is a
 * preview that follows the cursor until the next click. ToolState steers clicks, constraint
 * toggling and back-out through idle, drawing and typed input. A mouse trace stores CursorPoint,
 * and RefreshPreview then applies the axis lock, typed angle and typed length in that order before
 * moving the preview node. Nodes are kept in drawing space and the cursor in canvas space, with
 * DrawingTransform between them. CommittedNodeCount tells BackOut which nodes to keep.
 */
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <cmath>
#include <utility>

namespace
{
// Single precision's 1e-8.
constexpr double SmallSquaredLength = 9.99999993922529e-9;
// Resting values restored by ClearTypedConstraints. The active flags decide whether a constraint
// applies, not these numbers.
constexpr float DefaultLength = 10000.0f;
constexpr float DefaultAngle = 180.0f;

// Vectors shorter than about 1e-4 (the square root of the limit) give zero instead of a division
// by almost nothing, so callers can test the result for zero to detect a missing direction.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double SquaredLength = Vector.X * Vector.X + Vector.Y * Vector.Y;
	return SquaredLength > SmallSquaredLength ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}

// Undoes the three exclusions that SetCurrentNode places on a preview node: both selection filters
// and the snapping filter.
void Unignore(UBFToolsManagerComponent* Tools, UBFSelectionData* Selection, UObject* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	if (Selection != nullptr)
	{
		Selection->SelectionFilter.IgnoredObjects.Remove(Object);
		Selection->SecondaryFilter.IgnoredObjects.Remove(Object);
	}
	if (Tools != nullptr)
	{
		Tools->SnappableFilters.IgnoredObjects.Remove(Object);
	}
}
}

void UBFBaseDrawingTool::StartUsingTool(const FBFCursorContext& Context)
{
	Super::StartUsingTool(Context);
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		// While drawing, the hover takes only the nodes of lines that are kept (closing on the first
		// node, joining another line's node), on every level.
		FBFSelectionKeyClassFilter LineNodes;
		LineNodes.MainClass = UBFPolyLineData::StaticClass();
		LineNodes.SubObject1Class = UBFNodeData::StaticClass();
		LineNodes.bUsesSubObjIndex1 = true;
		LineNodes.bIgnoreReferenceLevels = true;
		LineNodes.Mode = 1;
		Selection->SelectionFilter.AllowedKinds.Add(LineNodes);
		Selection->RestrictSecondaryFilterToNodes();
	}
	ClearInferenceDisabled();
	// A restart around a camera child keeps the committed nodes of a drawing under way, so that a
	// later back-out still leaves them.
	if (Drawable == nullptr || ToolState == EBFDrawingToolState::Idle)
	{
		CommittedNodeCount = 0;
	}
	// Seeds the cursor, so a click that arrives before the first mouse trace already has a point
	// to use.
	CursorPoint = Context.GetEffectivePoint();
}

void UBFBaseDrawingTool::EndUsingTool()
{
	// The batch is opened only when there is a widget to remove, and the widgets go before the
	// base class ends the tool.
	if (AngleMeasureData != nullptr || PrevLengthMeasureData != nullptr)
	{
		const FBFEventContext Context("Base drawing tool: Removing angle and length widget");
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		ForgetWidget(AngleMeasureData);
		ForgetWidget(PrevLengthMeasureData);
	}
	Super::EndUsingTool();
}

void UBFBaseDrawingTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	// While a length or angle is typed the preview must hold still. CursorPoint is left alone too,
	// so leaving the input resumes from the last point stored before it.
	if ((Tools != nullptr && Tools->GetIsCameraZooming()) || ToolState == EBFDrawingToolState::LengthInput
		|| ToolState == EBFDrawingToolState::AngleInput)
	{
		return;
	}
	const FBFEventContext EventContext("DrawingMouseMove");
	CursorPoint = Context.GetEffectivePoint();
	RefreshPreview();
	UpdatePreviewOverlay();
}

std::optional<FBFSnapOrigin> UBFBaseDrawingTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	if (Drawable != nullptr)
	{
		// The origin is the node before the preview node, so fewer than two nodes leave nothing to
		// measure from.
		if (NumDrawableNodes() < 2)
		{
			return std::nullopt;
		}
		FBFSnapOrigin Origin;
		Origin.Point = CursorPoint;
		// Only the 2D position is replaced; the rest of the plane point stays that of the cursor.
		Origin.Point.SetPoint2D(NodeFromEndOnCanvas(2));
		return Origin;
	}
	FBFKeyedLineSegment Segment;
	if (ToolState != EBFDrawingToolState::Idle || !MakeSnappedEdgeSegment(Segment))
	{
		return std::nullopt;
	}
	const FVector2D Cursor = GetLocalCursorPosition();
	// Takes the end nearer to the cursor, compared in the placeable's local space. On an edge from
	// X 0 to 100 with the cursor at 70, the squared distances are 4900 and 900, so End is chosen.
	// The result is converted to canvas space below.
	const FVector2D End = FVector2D::DistSquared(Cursor, Segment.Start) > FVector2D::DistSquared(Cursor, Segment.End) ? Segment.End : Segment.Start;
	const FBFPlanePoint OnCanvas = FBFPlanePoint(End, CursorPoint.Plane).GetInParentSpace(GetFocusedPlaceable());
	// An edge's end is measured from in whole length steps.
	FBFSnapOrigin Origin;
	Origin.Point = FBFPlanePoint(OnCanvas.Point2D, CursorPoint.Plane);
	Origin.bAlwaysLengthSnap = true;
	return Origin;
}

// A click during typed input only ends the input and places no node; the next click does that.
void UBFBaseDrawingTool::HandleClick()
{
	switch (ToolState)
	{
	case EBFDrawingToolState::Idle:
		SetStartPoint();
		break;
	case EBFDrawingToolState::SnapDistanceInput:
		ReturnKeyboardFocus();
		ToolState = EBFDrawingToolState::Idle;
		RefreshPreview();
		break;
	case EBFDrawingToolState::Drawing:
		// A suppressed preview means CanPlacePoint refused the point, so the click adds no node.
		if (!bPreviewSuppressed)
		{
			SetEndPoint();
		}
		// Typed values hold for one segment; the next one starts free.
		ClearTypedConstraints();
		RefreshPreview();
		break;
	case EBFDrawingToolState::LengthInput:
	case EBFDrawingToolState::AngleInput:
		ReturnKeyboardFocus();
		ToolState = EBFDrawingToolState::Drawing;
		RefreshPreview();
		break;
	}
	UpdatePreviewOverlay();
}

// Derived tools must supply this, usually by way of AddStartNodes; the base version only reports a
// failed assertion and adds no nodes.
void UBFBaseDrawingTool::StartDrawingAt(const FVector2D& Point)
{
	(void)Point;
	BF_REPORT_FAILED_ASSERTION("Pure virtual not implemented (%s)", "UBFBaseDrawingTool::StartDrawingAt");
}

void UBFBaseDrawingTool::AddStartNodes(const FVector2D& Point)
{
	if (Drawable == nullptr)
	{
		return;
	}
	// Both nodes start at the same point: the first is the fixed start, the second becomes the
	// preview node that RefreshPreview moves with the cursor.
	Drawable->AddNode(Point);
	Drawable->AddNode(Point);
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	SetCurrentNode(Nodes.empty() ? nullptr : Nodes.back().Get());
}

void UBFBaseDrawingTool::SetStartPoint()
{
	// The tool creates no drawable itself. Drawing starts once one is handed to BeginDrawing.
	RequestNewDrawableTraceName = "UBFBaseDrawingTool::SetStartPoint::RequestNewDrawable";
	RequestNewDrawable.Broadcast(RequestNewDrawableTraceName, LastCursorContext);
}

void UBFBaseDrawingTool::BeginDrawing(IBFPlaceableData* Placeable, std::shared_ptr<FBFDrawable> InDrawable)
{
	// Set before StartDrawingAt, because ToDrawingSpace converts the start point with it. Without
	// a placeable, drawing space and canvas space are the same.
	DrawingTransform = Placeable != nullptr ? Placeable->GetTransform() : FTransform::Identity;
	Drawable = std::move(InDrawable);
	StartDrawingAt(ToDrawingSpace(CursorPoint.Point2D));
	// While the start nodes coincide, they give no direction to infer from, so the directions of
	// whatever the start point snapped to are passed in.
	UpdateAxisInference(CurrentNode, CollectSnapDirections());
	UpdateSnappedLineWidgets(std::nullopt, CursorPoint.Point2D);
	ToolState = EBFDrawingToolState::Drawing;
	// The first click shows the length widget at once.
	RefreshPreview();
}

void UBFBaseDrawingTool::SetEndPoint()
{
	UpdateAxisInference(CurrentNode, {});
	// Counted before the new preview node is added, so the node just clicked is kept by a later
	// BackOut. After the first segment the count is 2 while the drawable goes on to hold 3 nodes.
	CommittedNodeCount = NumDrawableNodes();
	if (Drawable != nullptr)
	{
		// The origin is only a placeholder; the refresh that HandleClick runs next moves the node
		// to the cursor.
		Drawable->AddNode(FVector2D(0.0, 0.0));
	}
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	SetCurrentNode(Nodes.empty() ? nullptr : Nodes.back().Get());
}

void UBFBaseDrawingTool::SetCurrentNode(UBFNodeData* Node)
{
	if (Node == CurrentNode.Get())
	{
		return;
	}
	UBFToolsManagerComponent* Tools = GetToolsManager();
	UBFSelectionData* Selection = GetSelectionData();
	// Must come before CurrentNode is replaced, or the old node would remain excluded from hover
	// and snapping after it has become a fixed one.
	Unignore(Tools, Selection, CurrentNode);
	if (Tools != nullptr)
	{
		Tools->SnappableFilters.Predicates.clear();
	}
	CurrentNode = Node;
	bCurrentNodeMoved = false;
	// The preview node never hovers or snaps to itself.
	if (Node != nullptr)
	{
		if (Selection != nullptr)
		{
			Selection->SelectionFilter.IgnoredObjects.Add(Node);
			Selection->SecondaryFilter.IgnoredObjects.Add(Node);
		}
		if (Tools != nullptr)
		{
			Tools->SnappableFilters.IgnoredObjects.Add(Node);
		}
	}
}

void UBFBaseDrawingTool::UpdateAxisInference(const UBFNodeData* Node, const std::vector<FVector2D>& ExtraDirections)
{
	if (Node == nullptr || !IsValid(Node))
	{
		return;
	}
	std::vector<FVector2D> Directions;
	for (const UBFNodeData* Neighbour : Node->GetNeighbourNodes())
	{
		if (Neighbour == nullptr)
		{
			continue;
		}
		const FVector2D Offset = Neighbour->GetNodeCoords() - Node->GetNodeCoords();
		// Neighbours at practically the same spot have no usable direction and are left out. For a
		// node at (30, 40) with a neighbour at the origin, the direction stored is (-0.6, -0.8).
		if (Offset.X * Offset.X + Offset.Y * Offset.Y > SmallSquaredLength)
		{
			Directions.push_back(UnitOrZero(Offset));
		}
	}
	Directions.insert(Directions.end(), ExtraDirections.begin(), ExtraDirections.end());
	PlaceAxisInferencePoint(Node->GetNodeCoords(), Directions);
}

// Keeps a single axis point for the tool: the previous one is removed before the new one is added.
void UBFBaseDrawingTool::PlaceAxisInferencePoint(const FVector2D& DrawingPoint, const std::vector<FVector2D>& Directions)
{
	UBFDesignCanvas* Canvas = GetDesignCanvas();
	if (Canvas == nullptr)
	{
		return;
	}
	if (AxisInferencePoint != nullptr && IsValid(AxisInferencePoint.Get()))
	{
		// The snap state may still refer to the old point, so it is released before the canvas
		// removes it.
		BFSnapRelease::ReleaseObject(GetToolsManager(), AxisInferencePoint);
		Canvas->RemovePlaceableData(AxisInferencePoint);
	}
	// Nodes are in drawing space while inference points lie on the canvas, hence the conversion;
	// the plane is that of the last cursor.
	const FBFPlanePoint Location(FromDrawingSpace(DrawingPoint), LastCursorContext.Point.Plane);
	AxisInferencePoint = Canvas->AddInferencePoint(Location, Directions, /*bTransient=*/false);
	// The oldest transient points beyond the canvas's cap were discarded.
	BFSnapRelease::ReleaseGarbage(GetToolsManager());
}

// Gathers directions from the active snaps: a snapped segment gives its edge's own direction, a
// snapped polyline node gives those towards each neighbour that CanInferFromNode accepts.
std::vector<FVector2D> UBFBaseDrawingTool::CollectSnapDirections() const
{
	std::vector<FVector2D> Directions;
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	if (Tools == nullptr || !Tools->GetActiveSnaps(Segments, Points))
	{
		return Directions;
	}
	for (const FBFSnappableLineSegment& Snapped : Segments)
	{
		FBFKeyedLineSegment Edge;
		Directions.push_back(BFEdgeUtils::MakeEdgeSegment(Snapped.Key, Edge) ? UnitOrZero(Edge.End - Edge.Start) : FVector2D(0.0, 0.0));
	}
	for (const FBFSnappablePoint& Snapped : Points)
	{
		const UBFNodeData* Node = Cast<UBFNodeData>(Snapped.Key.SubObject1.Get());
		if (Cast<UBFPolyLineData>(Snapped.Key.MainObject.Get()) == nullptr || Node == nullptr)
		{
			continue;
		}
		for (const UBFNodeData* Neighbour : Node->GetNeighbourNodes())
		{
			if (Neighbour != nullptr && CanInferFromNode(Neighbour))
			{
				Directions.push_back(UnitOrZero(Neighbour->GetNodeCoords() - Node->GetNodeCoords()));
			}
		}
	}
	return Directions;
}

void UBFBaseDrawingTool::RefreshPreview()
{
	const FVector2D Cursor = CursorPoint.Point2D;
	FVector2D Point = Cursor;
	const int32 Count = NumDrawableNodes();
	if (ToolState == EBFDrawingToolState::Idle)
	{
		UpdateIdleHover();
	}
	else if (bIsAxisLocked && Count > 1)
	{
		const FVector2D Previous = NodeFromEndOnCanvas(2);
		// The larger offset from the previous node wins. From (100, 100) with the cursor at (160,
		// 120), 60 beats 20 and the point becomes (160, 100). Equal offsets keep the previous X.
		Point = std::abs(Point.X - Previous.X) > std::abs(Point.Y - Previous.Y) ? FVector2D(Point.X, Previous.Y) : FVector2D(Previous.X, Point.Y);
	}
	// The typed constraints count back from the preview node, which is absent while the preview is
	// suppressed.
	if (!bPreviewSuppressed)
	{
		// The angle is measured against the previous segment, so it takes two fixed nodes besides
		// the preview.
		if (bAngleConstraintActive && Count > 2)
		{
			const FVector2D Corner = NodeFromEndOnCanvas(2);
			FVector2D Direction = UnitOrZero(Corner - NodeFromEndOnCanvas(3));
			if (Direction.X != 0.0 || Direction.Y != 0.0)
			{
				const double Radians = static_cast<double>(AngleConstraint) * 0.017453292519943295;
				// Turns the previous segment's direction by the typed angle: (1, 0) turned by 90
				// degrees gives (0, 1), and 0 degrees carries straight on.
				Direction = FVector2D(Direction.X * std::cos(Radians) - Direction.Y * std::sin(Radians),
					Direction.X * std::sin(Radians) + Direction.Y * std::cos(Radians));
			}
			// From the cursor itself: a typed angle overrides the axis lock.
			Point = BFUtils2D::ProjectPointOnLine(Cursor, Corner, Direction);
		}
		if (bLengthConstraintActive && Count > 1)
		{
			const FVector2D Previous = NodeFromEndOnCanvas(2);
			// Applied last, so the length runs along the direction left by the axis lock or angle.
			// From (0, 0) towards (30, 40) with a length of 100, the point becomes (60, 80). A
			// point on the previous node has no direction and stays there.
			Point = Previous + UnitOrZero(Point - Previous) * static_cast<double>(LengthConstraint);
		}
	}
	// A refused point takes the preview node out of the drawable, and the first acceptable one
	// puts a new node back. The flag ensures that this happens once per change and not on every
	// trace.
	if (Drawable != nullptr)
	{
		const bool bAcceptable = CanPlacePoint(Point);
		if (bAcceptable && bPreviewSuppressed)
		{
			// Placeholder coordinates; the new node becomes CurrentNode and receives the real
			// point further down in this same call.
			Drawable->AddNode(FVector2D(0.0, 0.0));
			const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
			SetCurrentNode(Nodes.empty() ? nullptr : Nodes.back().Get());
			bPreviewSuppressed = false;
		}
		else if (!bAcceptable && !bPreviewSuppressed)
		{
			Drawable->RemoveLastNode();
			SetCurrentNode(nullptr);
			bPreviewSuppressed = true;
		}
	}
	if (CurrentNode != nullptr && IsValid(CurrentNode.Get()))
	{
		CurrentNode->SetNodeCoords(ToDrawingSpace(Point));
		bCurrentNodeMoved = true;
	}
	if (Drawable != nullptr)
	{
		UpdateMeasureWidgets(Point);
	}
}

// Steps through the typed inputs: from drawing to length, then to angle if there is a previous
// segment, then back to drawing. While idle it switches the distance input of the nearest snapped
// line widget on and off.
void UBFBaseDrawingTool::ToggleConstraintMode()
{
	switch (ToolState)
	{
	case EBFDrawingToolState::Idle:
		if (UBFPolyLineData* Widget = GetNearestSnappedLineWidget())
		{
			{
				const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
				RefreshPreview();
				ToolState = EBFDrawingToolState::SnapDistanceInput;
			}
			if (const std::shared_ptr<FBFOverlayManager> Overlays = GetOverlayManager())
			{
				Overlays->RequestUiFocus(Widget);
			}
		}
		else
		{
			ToolState = EBFDrawingToolState::Idle;
			RefreshPreview();
		}
		break;
	case EBFDrawingToolState::SnapDistanceInput:
		ToolState = EBFDrawingToolState::Idle;
		RefreshPreview();
		break;
	case EBFDrawingToolState::Drawing:
		if (bPreviewSuppressed)
		{
			break;
		}
		{
			// The batch ends with this block, before the UI focus is requested, so the request is
			// not made inside it.
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			RefreshPreview();
			ToolState = EBFDrawingToolState::LengthInput;
			ForgetWidget(AngleMeasureData);
		}
		if (const std::shared_ptr<FBFOverlayManager> Overlays = GetOverlayManager(); Overlays != nullptr && PrevLengthMeasureData != nullptr)
		{
			Overlays->RequestUiFocus(PrevLengthMeasureData);
		}
		break;
	case EBFDrawingToolState::LengthInput:
		// With only one segment there is no angle to type, so the cycle goes straight back to
		// drawing.
		if (!SwitchToAngleInput())
		{
			LeaveConstraintInput();
		}
		break;
	case EBFDrawingToolState::AngleInput:
		LeaveConstraintInput();
		break;
	}
}

bool UBFBaseDrawingTool::SwitchToAngleInput()
{
	// Two nodes are one segment and are refused; from three nodes on there is a corner to measure.
	if (ToolState == EBFDrawingToolState::Idle || bPreviewSuppressed || NumDrawableNodes() <= 2)
	{
		return false;
	}
	{
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		RefreshPreview();
		ToolState = EBFDrawingToolState::AngleInput;
		ForgetWidget(PrevLengthMeasureData);
	}
	if (const std::shared_ptr<FBFOverlayManager> Overlays = GetOverlayManager(); Overlays != nullptr && AngleMeasureData != nullptr)
	{
		Overlays->RequestUiFocus(AngleMeasureData);
	}
	return true;
}

// Typed constraints are left active, so the refresh still applies them; the click that places the
// node clears them.
bool UBFBaseDrawingTool::LeaveConstraintInput()
{
	ReturnKeyboardFocus();
	ToolState = EBFDrawingToolState::Drawing;
	RefreshPreview();
	return true;
}

void UBFBaseDrawingTool::FinishConstraintInput()
{
	switch (ToolState)
	{
	case EBFDrawingToolState::LengthInput:
	case EBFDrawingToolState::AngleInput:
		LeaveConstraintInput();
		break;
	case EBFDrawingToolState::SnapDistanceInput:
	{
		ReturnKeyboardFocus();
		// Set before the HandleClick below, which then sets the start point; in the input state it
		// would merely end the input.
		ToolState = EBFDrawingToolState::Idle;
		UBFPolyLineData* Widget = GetNearestSnappedLineWidget();
		if (Widget != nullptr)
		{
			if (Widget->NumNodes() != 2)
			{
				return;
			}
			const bool bStart = Widget == SnappedLineStartWidget;
			// The typed point sits at opposite ends of the two widgets: index 1 in the start
			// widget, index 0 in the end widget.
			const UBFNodeData* Typed = Widget->GetNodes()[bStart ? 1 : 0];
			if (Typed == nullptr)
			{
				return;
			}
			const FBFPlanePoint OnCanvas = FBFPlanePoint(Typed->GetNodeCoords(), CursorPoint.Plane).GetInParentSpace(GetFocusedPlaceable());
			// The cursor is moved to the typed position, so the click that follows starts the line
			// there and not under the mouse.
			CursorPoint.SetPoint2D(OnCanvas.Point2D);
		}
		UpdateSnappedLineWidgets(std::nullopt, CursorPoint.Point2D);
		HandleClick();
		break;
	}
	case EBFDrawingToolState::Idle:
	case EBFDrawingToolState::Drawing:
		break;
	}
}

void UBFBaseDrawingTool::ToggleAxisLock()
{
	bIsAxisLocked = !bIsAxisLocked;
	// Replays the last trace with copies, so the preview takes up the new lock without waiting for
	// the mouse to move.
	FBFCursorContext Context = LastCursorContext;
	const FBFAppSnapState SnapState = LastSnapState;
	HandleMouseMoveTrace(Context, SnapState);
}

void UBFBaseDrawingTool::ClearTypedConstraints()
{
	bLengthConstraintActive = false;
	LengthConstraint = DefaultLength;
	bAngleConstraintActive = false;
	AngleConstraint = DefaultAngle;
}

void UBFBaseDrawingTool::BackOut()
{
	switch (ToolState)
	{
	case EBFDrawingToolState::Idle:
		Finish();
		break;
	case EBFDrawingToolState::Drawing:
	{
		// The first back-out drops only the typed values and the drawing goes on; a second one
		// ends it.
		if (bLengthConstraintActive || bAngleConstraintActive)
		{
			ClearTypedConstraints();
			UpdatePreviewOverlay();
			return;
		}
		const bool bKeepSinglePoint = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers)
			&& EnumHasAnyFlags(GetDrawableAttributes(), EBFPolylineAttributes::SinglePointAllowed);
		// Removes what was never confirmed. With 2 committed nodes and a preview, 3 become 2. With
		// none committed, both start nodes go, unless the drawable may be a single point, in which
		// case one stays.
		while (Drawable != nullptr && NumDrawableNodes() > CommittedNodeCount && !(bKeepSinglePoint && NumDrawableNodes() < 2))
		{
			const int32 Before = NumDrawableNodes();
			Drawable->RemoveLastNode();
			// A removal that does not lower the count would keep the loop running forever.
			if (NumDrawableNodes() >= Before)
			{
				break;
			}
		}
		if (CurrentNode != nullptr && !IsValid(CurrentNode.Get()))
		{
			// The removed preview node may still be the current one; clearing it through the
			// setter also lifts its exclusions.
			SetCurrentNode(nullptr);
		}
		// The creation step the state recorded at the first click is the drawing's one undo step:
		// a drawing that keeps nodes records nothing more, one that keeps none takes it back.
		if (NumDrawableNodes() == 0)
		{
			RevertLastHistoryEntry();
		}
		Finish();
		break;
	}
	case EBFDrawingToolState::LengthInput:
	case EBFDrawingToolState::AngleInput:
		ReturnKeyboardFocus();
		ToolState = EBFDrawingToolState::Drawing;
		RefreshPreview();
		break;
	case EBFDrawingToolState::SnapDistanceInput:
		UpdatePreviewOverlay();
		break;
	}
}

// Ends the drawing in one go. Input states are first turned back into Drawing or Idle and typed
// values cleared, because BackOut would otherwise stop at either of them without reaching Finish.
void UBFBaseDrawingTool::EndDrawing()
{
	if (ToolState == EBFDrawingToolState::LengthInput || ToolState == EBFDrawingToolState::AngleInput)
	{
		ReturnKeyboardFocus();
		ToolState = EBFDrawingToolState::Drawing;
	}
	else if (ToolState == EBFDrawingToolState::SnapDistanceInput)
	{
		ReturnKeyboardFocus();
		ToolState = EBFDrawingToolState::Idle;
	}
	ClearTypedConstraints();
	BackOut();
}

void UBFBaseDrawingTool::Finish()
{
	OnToolFinishedTraceName = "UBFBaseDrawingTool::BackOut::OnToolFinished";
	OnToolFinished.Broadcast(OnToolFinishedTraceName);
	UpdatePreviewOverlay();
}

void UBFBaseDrawingTool::UpdatePreviewOverlay()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Cleared before the checks, so no old line stays on screen when there is no drawable or fewer
	// than two points.
	Tools->Overlays.ClearOverlay(EBFOverlayType::PreviewDrawingLine);
	if (Drawable == nullptr)
	{
		return;
	}
	std::vector<FVector2D> Points;
	// A drawable that supplies its own preview points takes precedence; otherwise the nodes are
	// joined in order.
	if (Drawable->PreviewPoints.IsBound())
	{
		Points = Drawable->GetPreviewPoints();
	}
	else
	{
		for (const UBFNodeData* Node : GetDrawableNodes())
		{
			if (Node != nullptr)
			{
				Points.push_back(Node->GetNodeCoords());
			}
		}
	}
	if (Points.size() >= 2)
	{
		Tools->Overlays.AddPlacedPolyline(EBFOverlayType::PreviewDrawingLine, GetFocusManager(), GetProjectData(), Points, /*bClosed=*/false, 0);
	}
}

// Hands the keyboard from a typed input back to the game viewport; without a viewport widget
// nothing happens.
void UBFBaseDrawingTool::ReturnKeyboardFocus()
{
	const UGameViewportClient* Viewport = GEngine != nullptr ? GEngine->GameViewport.Get() : nullptr;
	if (Viewport != nullptr && Viewport->GetGameViewportWidget() != nullptr)
	{
		FSlateApplication::Get().SetUserFocus(0, Viewport->GetGameViewportWidget());
	}
}

// The base accepts every point. A refusal makes RefreshPreview withdraw the preview node and
// HandleClick place nothing.
bool UBFBaseDrawingTool::CanPlacePoint(const FVector2D& Point) const
{
	(void)Point;
	return true;
}

// Reverses FromDrawingSpace by undoing translation, rotation and scale in that order. With a
// translation of (100, 0), no rotation and a scale of 2, canvas (140, 20) becomes (20, 10). A
// collapsed X or Y scale gives 0 on that axis, and if all three are collapsed the point is
// returned unchanged.
FVector2D UBFBaseDrawingTool::ToDrawingSpace(const FVector2D& CanvasPoint) const
{
	const FVector Scale = DrawingTransform.GetScale3D();
	const auto Usable = [](double Component) { return std::abs(Component) > SmallSquaredLength; };
	if (!Usable(Scale.X) && !Usable(Scale.Y) && !Usable(Scale.Z))
	{
		return CanvasPoint;
	}
	const FVector Local =
		DrawingTransform.GetRotation().UnrotateVector(FVector(CanvasPoint.X, CanvasPoint.Y, 0.0) - DrawingTransform.GetTranslation());
	return FVector2D(Usable(Scale.X) ? Local.X / Scale.X : 0.0, Usable(Scale.Y) ? Local.Y / Scale.Y : 0.0);
}

FVector2D UBFBaseDrawingTool::FromDrawingSpace(const FVector2D& DrawingPoint) const
{
	const FVector Canvas = DrawingTransform.TransformPosition(FVector(DrawingPoint.X, DrawingPoint.Y, 0.0));
	return FVector2D(Canvas.X, Canvas.Y);
}

EBFPolylineAttributes UBFBaseDrawingTool::GetDrawableAttributes() const
{
	const UBFPolyLineData* Polyline = Drawable != nullptr ? Cast<UBFPolyLineData>(Drawable->GetDataObject()) : nullptr;
	// Attributes are read only when the polyline has a role component; anything else counts as
	// Unset.
	return Polyline != nullptr && Polyline->GetRoleComponent() != nullptr ? Polyline->GetAttributes() : EBFPolylineAttributes::Unset;
}

std::vector<TObjectPtr<UBFNodeData>> UBFBaseDrawingTool::GetDrawableNodes() const
{
	return Drawable != nullptr ? Drawable->GetNodes() : std::vector<TObjectPtr<UBFNodeData>>();
}

// Counts from the end, starting at 1: with 3 nodes, 2 means index 1, the node before the preview.
// A missing node gives the origin, which looks like a real point, so callers check the node count
// first.
FVector2D UBFBaseDrawingTool::NodeFromEndOnCanvas(int32 FromEnd) const
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	const int32 Index = static_cast<int32>(Nodes.size()) - FromEnd;
	if (Index < 0 || Nodes[static_cast<size_t>(Index)] == nullptr)
	{
		return FVector2D(0.0, 0.0);
	}
	return FromDrawingSpace(Nodes[static_cast<size_t>(Index)]->GetNodeCoords());
}

// The nodes, widgets and inference point are transient because they belong to a drawing under way;
// the axis lock is a plain setting and is not marked so.
IMPLEMENT_CLASS(UBFBaseDrawingTool, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Interface<IBFAssemblyPlacingTool>();
	Class.Property("CurrentNode", &ThisClass::CurrentNode, CPF_Protected | CPF_Transient);
	Class.Property("bIsAxisLocked", &ThisClass::bIsAxisLocked, CPF_Protected);
	Class.Property("PrevLengthMeasureData", &ThisClass::PrevLengthMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("AxisInferencePoint", &ThisClass::AxisInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("SnappedLineStartWidget", &ThisClass::SnappedLineStartWidget, CPF_Protected | CPF_Transient);
	Class.Property("SnappedLineEndWidget", &ThisClass::SnappedLineEndWidget, CPF_Protected | CPF_Transient);
}
