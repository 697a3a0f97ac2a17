// The drawing tool's measure widgets: the length and angle widgets while drawing, and the two
// widgets that measure from the cursor to the ends of a hovered edge before the first click.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <cmath>

namespace
{
// Single precision's 1e-8.
constexpr double SmallSquaredLength = 9.99999993922529e-9;

// Scales a vector to length 1, so (3, 4) with squared length 25 becomes (0.6, 0.8). Lengths up to
// about 0.0001 give (0, 0) instead, which avoids dividing by zero when two points coincide.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > SmallSquaredLength ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}

// A missing widget, index or node makes this a no-op, so callers may pass the null that a failed
// CreateWidget returns.
void SetNode(const UBFPolyLineData* Widget, size_t Index, const FVector2D& Point)
{
	if (Widget != nullptr && Index < Widget->GetNodes().size() && Widget->GetNodes()[Index] != nullptr)
	{
		Widget->GetNodes()[Index]->SetNodeCoords(Point);
	}
}

// A missing node reads as (0, 0), which a caller cannot tell from a real node at the origin.
FVector2D NodeAt(const UBFPolyLineData* Widget, size_t Index)
{
	const bool bPresent = Widget != nullptr && Index < Widget->GetNodes().size() && Widget->GetNodes()[Index] != nullptr;
	return bPresent ? Widget->GetNodes()[Index]->GetNodeCoords() : FVector2D(0.0, 0.0);
}

// The key's objects and indices; its type and parents are not compared.
bool IsSameEdge(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	return A.MainObject == B.MainObject && A.SubObject1 == B.SubObject1 && A.SubObject2 == B.SubObject2 && A.SubObjIndex1 == B.SubObjIndex1
		&& A.SubObjIndex2 == B.SubObjIndex2;
}
}

std::shared_ptr<FBFOverlayManager> UBFBaseDrawingTool::GetOverlayManager()
{
	return BFInitializedSingleton<FBFOverlayManager>::Pin();
}

// Layout runs inside the creation callback, before the caller has stored the result in its member.
// It must therefore work on the widget it is handed, not on the member. Layout is captured by
// reference and is valid only during this call, while the commit callback keeps a plain pointer to
// the tool, so it must not run after the tool is gone.
UBFPolyLineData* UBFBaseDrawingTool::CreateWidget(const UClass* RoleClass, const char* Name,
	const std::function<void(UBFPolyLineData*)>& Layout, void (UBFBaseDrawingTool::*OnCommitted)())
{
	const float PlaneZ = GetDesignCanvas() != nullptr ? GetDesignCanvas()->CanvasSelectionPlaneZ : 0.0f;
	UBFPolyLineData* Widget = CreateAnnotationPolyline(
		GetAnnotationOuter(), RoleClass, Name,
		[PlaneZ, &Layout](UBFPolyLineData* Created) {
			if (UBFPolylineRole* Role = Created->GetRoleComponent())
			{
				Role->ZHeight = PlaneZ;
			}
			Layout(Created);
		},
		/*bIgnored=*/true);
	if (Widget != nullptr)
	{
		// Without the overlay manager the widget is still returned and can be laid out, but no
		// commit callback is registered for it.
		if (const std::shared_ptr<FBFOverlayManager> Overlays = GetOverlayManager())
		{
			Overlays->AddOverlaysForPolyline(Widget, this, [this, OnCommitted]() { (this->*OnCommitted)(); });
		}
	}
	return Widget;
}

// Takes the member by reference so that it ends up null. The update methods create a widget only
// when its member is null, so this is also what lets them build a fresh one later.
void UBFBaseDrawingTool::ForgetWidget(TObjectPtr<UBFPolyLineData>& Widget)
{
	if (Widget != nullptr)
	{
		ForgetObject(Widget);
	}
	Widget = nullptr;
}

// The node count includes the preview node. Two nodes (start and preview) are enough for a length,
// and three are needed for an angle, since it has two arms. Widgets are created on first need and
// then moved; this method removes them only while the preview is suppressed.
void UBFBaseDrawingTool::UpdateMeasureWidgets(const FVector2D& Point)
{
	if (bPreviewSuppressed)
	{
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		ForgetWidget(AngleMeasureData);
		ForgetWidget(PrevLengthMeasureData);
		return;
	}
	const int32 Count = NumDrawableNodes();
	const FVector2D Cursor = CursorPoint.Point2D;
	if (Count > 1)
	{
		if (PrevLengthMeasureData == nullptr)
		{
			PrevLengthMeasureData = CreateWidget(UBFLengthMeasurePolylineRole::StaticClass(), "UBFBaseDrawingTool::Prev",
				[this, Cursor](UBFPolyLineData* Widget) { UpdateLengthWidget(Widget, Cursor); }, &UBFBaseDrawingTool::HandleLengthCommitted);
		}
		// Runs right after creation too: the layout callback used the cursor, while Point is where
		// the preview really went, which may differ from it.
		UpdateLengthWidget(PrevLengthMeasureData, Point);
	}
	if (Count >= 3)
	{
		if (AngleMeasureData == nullptr)
		{
			AngleMeasureData = CreateWidget(UBFAngleMeasurePolylineRole::StaticClass(), "UBFBaseDrawingTool::Next",
				[this, Cursor](UBFPolyLineData* Widget) { UpdateAngleWidget(Widget, Cursor); }, &UBFBaseDrawingTool::HandleAngleCommitted);
		}
		UpdateAngleWidget(AngleMeasureData, Point);
	}
}

// The last node is the preview, so the measure starts at the one before it. With nodes A, B and
// preview P, the widget runs from B to Point. Node coordinates are already in drawing space; Point
// is on the canvas and must be converted.
void UBFBaseDrawingTool::UpdateLengthWidget(UBFPolyLineData* Widget, const FVector2D& Point)
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	if (Widget == nullptr || Nodes.size() < 2 || Nodes[Nodes.size() - 2] == nullptr)
	{
		return;
	}
	SetNode(Widget, 0, Nodes[Nodes.size() - 2]->GetNodeCoords());
	SetNode(Widget, 1, ToDrawingSpace(Point));
}

// Widget node 1 is the corner of the angle. With nodes A, B, C and preview P, the widget gets B, C
// and Point, so it measures at C between the last committed segment and the one being drawn.
void UBFBaseDrawingTool::UpdateAngleWidget(UBFPolyLineData* Widget, const FVector2D& Point)
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	const size_t Count = Nodes.size();
	if (Widget == nullptr || Count < 3 || Nodes[Count - 3] == nullptr || Nodes[Count - 2] == nullptr)
	{
		return;
	}
	SetNode(Widget, 0, Nodes[Count - 3]->GetNodeCoords());
	SetNode(Widget, 1, Nodes[Count - 2]->GetNodeCoords());
	SetNode(Widget, 2, ToDrawingSpace(Point));
}

// Only stores the typed length and marks it active; the preview is not recomputed here. Without a
// widget of the expected role, the earlier constraint stays as it was.
void UBFBaseDrawingTool::HandleLengthCommitted()
{
	if (const auto* Role = PrevLengthMeasureData != nullptr ? Cast<UBFLengthMeasurePolylineRole>(PrevLengthMeasureData->GetRoleComponent()) : nullptr)
	{
		bLengthConstraintActive = true;
		LengthConstraint = Role->Distance;
	}
}

void UBFBaseDrawingTool::HandleAngleCommitted()
{
	if (const auto* Role = AngleMeasureData != nullptr ? Cast<UBFAngleMeasurePolylineRole>(AngleMeasureData->GetRoleComponent()) : nullptr)
	{
		bAngleConstraintActive = true;
		AngleConstraint = Role->Angle;
	}
}

// In the start widget, node 0 is the edge's start and node 1 the cursor end. Only node 1 moves,
// keeping its direction from the edge's start.
void UBFBaseDrawingTool::HandleSnapStartCommitted()
{
	const auto* Role = SnappedLineStartWidget != nullptr ? Cast<UBFLengthMeasurePolylineRole>(SnappedLineStartWidget->GetRoleComponent()) : nullptr;
	if (Role == nullptr)
	{
		return;
	}
	SnapStartDistance = Role->Distance;
	const FVector2D EdgeStart = NodeAt(SnappedLineStartWidget, 0);
	const FVector2D CursorEnd = NodeAt(SnappedLineStartWidget, 1);
	// With the edge start at (0, 0), the cursor end at (30, 0) and 50 typed, node 1 goes to (50,
	// 0). If both nodes coincide there is no direction, and node 1 stays on the edge's start.
	SetNode(SnappedLineStartWidget, 1, EdgeStart + UnitOrZero(CursorEnd - EdgeStart) * static_cast<double>(SnapStartDistance));
}

// The end widget has the opposite node order: node 0 is the cursor end and node 1 the edge's end.
// The direction is therefore taken from node 1 back to node 0. With the edge end at (100, 0), the
// cursor end at (70, 0) and 20 typed, node 0 goes to (80, 0).
void UBFBaseDrawingTool::HandleSnapEndCommitted()
{
	const auto* Role = SnappedLineEndWidget != nullptr ? Cast<UBFLengthMeasurePolylineRole>(SnappedLineEndWidget->GetRoleComponent()) : nullptr;
	if (Role == nullptr)
	{
		return;
	}
	SnapEndDistance = Role->Distance;
	const FVector2D CursorEnd = NodeAt(SnappedLineEndWidget, 0);
	const FVector2D EdgeEnd = NodeAt(SnappedLineEndWidget, 1);
	SetNode(SnappedLineEndWidget, 0, EdgeEnd + UnitOrZero(CursorEnd - EdgeEnd) * static_cast<double>(SnapEndDistance));
}

// The widgets show only when a line is snapped and no point is; with several lines the first one
// counts. In every other case, including an edge that cannot be built from its key, both the
// widgets and the stored key are dropped.
void UBFBaseDrawingTool::UpdateIdleHover()
{
	const FVector2D Cursor = GetLocalCursorPosition();
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	if (Tools != nullptr && Tools->GetActiveSnaps(Segments, Points) && !Segments.empty() && Points.empty())
	{
		FBFKeyedLineSegment Edge;
		if (BFEdgeUtils::MakeEdgeSegment(Segments.front().Key, Edge))
		{
			// On a different edge the old widgets are removed first, so the call below creates new
			// ones instead of moving those of the previous edge.
			if (!SnappedEdgeKey.has_value() || !IsSameEdge(*SnappedEdgeKey, Segments.front().Key))
			{
				UpdateSnappedLineWidgets(std::nullopt, Cursor);
				SnappedEdgeKey = Segments.front().Key;
			}
			UpdateSnappedLineWidgets(Edge, Cursor);
			return;
		}
	}
	UpdateSnappedLineWidgets(std::nullopt, Cursor);
	SnappedEdgeKey.reset();
}

// The two widgets meet at the point: for an edge from (0, 0) to (100, 0) and a point at (30, 0)
// they measure 30 and 70. The node order, start to point and point to end, must stay as it is,
// because the snap commit handlers read the nodes by index.
void UBFBaseDrawingTool::UpdateSnappedLineWidgets(const std::optional<FBFKeyedLineSegment>& Segment, const FVector2D& Point)
{
	if (!Segment.has_value())
	{
		if (SnappedLineStartWidget != nullptr || SnappedLineEndWidget != nullptr)
		{
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			ForgetWidget(SnappedLineStartWidget);
			ForgetWidget(SnappedLineEndWidget);
		}
		return;
	}
	const FVector2D Start = Segment->Start;
	const FVector2D End = Segment->End;
	if (SnappedLineStartWidget != nullptr)
	{
		SetWidgetEndPoints(SnappedLineStartWidget, Start, Point);
	}
	else
	{
		SnappedLineStartWidget = CreateWidget(UBFLengthMeasurePolylineRole::StaticClass(), "UBFBaseDrawingTool::SnapStart",
			[this, Start, Point](UBFPolyLineData* Widget) { SetWidgetEndPoints(Widget, Start, Point); },
			&UBFBaseDrawingTool::HandleSnapStartCommitted);
	}
	if (SnappedLineEndWidget != nullptr)
	{
		SetWidgetEndPoints(SnappedLineEndWidget, Point, End);
	}
	else
	{
		SnappedLineEndWidget = CreateWidget(UBFLengthMeasurePolylineRole::StaticClass(), "UBFBaseDrawingTool::SnapEnd",
			[this, End, Point](UBFPolyLineData* Widget) { SetWidgetEndPoints(Widget, Point, End); },
			&UBFBaseDrawingTool::HandleSnapEndCommitted);
	}
}

// Also serves as the layout step while a widget is being created. Both nodes move within one batch
// scope.
void UBFBaseDrawingTool::SetWidgetEndPoints(UBFPolyLineData* Widget, const FVector2D& Start, const FVector2D& End)
{
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SetNode(Widget, 0, Start);
	SetNode(Widget, 1, End);
}

// The edge is rebuilt from the stored key rather than read from the widgets' nodes.
UBFPolyLineData* UBFBaseDrawingTool::GetNearestSnappedLineWidget() const
{
	FBFKeyedLineSegment Edge;
	if (SnappedLineStartWidget == nullptr || SnappedLineEndWidget == nullptr || !MakeSnappedEdgeSegment(Edge))
	{
		return nullptr;
	}
	const FVector2D Cursor = GetLocalCursorPosition();
	// The comparison is strict, so a cursor exactly midway picks the start widget.
	return FVector2D::Distance(Cursor, Edge.Start) > FVector2D::Distance(Cursor, Edge.End) ? SnappedLineEndWidget.Get() : SnappedLineStartWidget.Get();
}

bool UBFBaseDrawingTool::MakeSnappedEdgeSegment(FBFKeyedLineSegment& OutSegment) const
{
	// The key is tested first because dereferencing an empty optional is undefined.
	return SnappedEdgeKey.has_value() && BFEdgeUtils::MakeEdgeSegment(*SnappedEdgeKey, OutSegment);
}

// The idle hover and the nearest-end choice both take the cursor from here, so they measure in the
// same space.
FVector2D UBFBaseDrawingTool::GetLocalCursorPosition() const
{
	return CursorPoint.GetInLocalSpace(GetFocusedPlaceable()).Point2D;
}
