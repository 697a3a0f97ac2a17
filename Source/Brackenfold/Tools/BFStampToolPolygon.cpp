// Where the stamp lands (the footprint turned, snapped and placed, with its guide overlays), whether
// it may land there, and its preview polyline.
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <numbers>

namespace
{
// tan 15 degrees: how far the arrow's apex stands out from its edge, per unit of edge length.
constexpr float ArrowApexSlope = 0.2679492f;
// Distance from the snapped corner to each of the eight points of its marker.
constexpr double CornerWidgetRadius = 10.0;
// End points this near count as one when an edge coincides with an existing one.
constexpr double CoincidenceTolerance = 1.0;

// Compares two edges regardless of direction, as neighbouring outlines may run a shared edge
// opposite ways.
bool SameEnds(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1)
{
	const auto Near = [](const FVector2D& P, const FVector2D& Q) { return FVector2D::Distance(P, Q) <= CoincidenceTolerance; };
	return (Near(A0, B0) && Near(A1, B1)) || (Near(A0, B1) && Near(A1, B0));
}
}

// Turns about the origin, from X towards Y for positive angles: (1, 0) by 90 degrees becomes (0,
// 1).
FVector2D UBFStampTool::RotateByDegrees(const FVector2D& Point, double Degrees)
{
	const double Radians = Degrees * std::numbers::pi / 180.0;
	const double Cos = std::cos(Radians);
	const double Sin = std::sin(Radians);
	return FVector2D(Point.X * Cos - Point.Y * Sin, Point.X * Sin + Point.Y * Cos);
}

// An empty list gives a default box, so callers that measure the result check for points first or
// accept that box.
FBox2D UBFStampTool::BoundsOf(const FPoints& Points)
{
	if (Points.empty())
	{
		return FBox2D();
	}
	FBox2D Box(Points.front(), Points.front());
	for (const FVector2D& Point : Points)
	{
		Box.Min = FVector2D(std::min(Box.Min.X, Point.X), std::min(Box.Min.Y, Point.Y));
		Box.Max = FVector2D(std::max(Box.Max.X, Point.X), std::max(Box.Max.Y, Point.Y));
	}
	return Box;
}

// Takes the footprint through quarter turns, snapping, offset, rotation and placement, carrying
// the direction arrow along, then redraws the guide overlays. The result tells whether the stamp
// may land there; OutPlaced is filled even when it may not, and is empty only for an unusable
// footprint.
bool UBFStampTool::ComputeStampPolygon(FPoints& OutPlaced)
{
	OutPlaced = GetStampPoints();
	if (!IsUsableFootprint(OutPlaced))
	{
		OutPlaced.clear();
		return false;
	}
	const FBox2D Footprint = BoundsOf(OutPlaced);
	FVector2D Direction = GetStampDirectionFunc.IsBound() ? GetStampDirectionFunc.Execute() : FVector2D(0.0, 1.0);
	const auto [ArrowStart, ArrowEnd] = BFUtils2D::FindBoxEdgeFacingDirection(Footprint, Direction);
	const FVector2D ArrowEdge = ArrowEnd - ArrowStart;
	// The edge vector turned a quarter to its right: an edge of (-4, 0) gives (0, 4), normalised
	// to (0, 1). The side therefore depends on the order of the edge's ends.
	const FVector2D Outward = BFUtils2D::SafeNormal(FVector2D(ArrowEdge.Y, -ArrowEdge.X));
	// An edge of length 4 puts the apex about 1.07 beyond its midpoint.
	const double ApexOffset = static_cast<double>(ArrowApexSlope) * ArrowEdge.Size();
	FPoints Arrow = {ArrowStart, (ArrowStart + ArrowEnd) * 0.5 + Outward * ApexOffset, ArrowEnd};

	// The quarter turns come before measuring, so the snap tests and the offset use the turned
	// size: a 3 by 2 footprint turned once is 2 wide and 3 high.
	for (FPoints* Points : {&OutPlaced, &Arrow})
	{
		for (FVector2D& Point : *Points)
		{
			Point = RotateByDegrees(Point, QuarterTurns * 90.0);
		}
	}
	const FBox2D Turned = BoundsOf(OutPlaced);
	const double Width = Turned.Max.X - Turned.Min.X;
	const double Height = Turned.Max.Y - Turned.Min.Y;

	// The shorter side must exceed the distance to the edge. A 5 by 3 stamp snaps at distance 2
	// but not at 3, because the comparison is strict.
	const bool bEdgeSnap = StampMode == 0 && bEdgeFound && std::min(Width, Height) > EdgeDistance;
	const bool bCornerSnap = bEdgeSnap && Width > CornerDistance;
	// A corner snap requires an edge snap, so the corner is tested first; otherwise the edge would
	// win every time.
	const FVector2D Anchor = bCornerSnap ? CornerPoint : bEdgeSnap ? EdgeProjection : StampAnchor;
	FPoints AlignmentLine;
	FPoints Perpendicular;
	FPoints CornerWidget;
	// These guides appear whenever mode 0 has found an edge, even if the stamp is too small to
	// snap to it.
	if (StampMode == 0 && bEdgeFound)
	{
		AlignmentLine = {NearestEdge.Start, NearestEdge.End};
		Perpendicular = {StampAnchor, EdgeProjection};
	}
	if (bCornerSnap)
	{
		for (int32 Step = 0; Step < 8; ++Step)
		{
			// Eight steps of 45 degrees close a full circle into an octagon around the corner.
			CornerWidget.push_back(CornerPoint + RotateByDegrees(FVector2D(CornerWidgetRadius, 0.0), Step * 45.0));
		}
	}

	// The stamp's back rests on the anchor; snapped into a corner it also starts there.
	FVector2D Offset = -(Turned.Min + Turned.Max) * 0.5 + FVector2D(0.0, Height * 0.5);
	if (bCornerSnap)
	{
		// With a turned box from (0,0) to (4,2) the offset is (-2, 0), so X spans -2 to 2 and Y
		// spans 0 to 2. The corner shift then moves X to 0 to 4 with bCornerOnOtherSide set, or to
		// -4 to 0 without it.
		Offset.X += bCornerOnOtherSide ? Width * 0.5 : -Width * 0.5;
	}
	const double Angle = StampMode == 0 ? StampRotation : DragAngle;
	// The order matters: the offset puts the anchor point of the stamp at the origin, the rotation
	// turns about it, and only then is everything moved to the anchor. Rotating last would swing
	// the stamp away from the anchor.
	for (FPoints* Points : {&OutPlaced, &Arrow})
	{
		for (FVector2D& Point : *Points)
		{
			Point += Offset;
			if (std::abs(Angle) > 1.0e-8)
			{
				Point = RotateByDegrees(Point, Angle);
			}
			Point += Anchor;
		}
	}

	// Empty lists are passed on too, so guides that no longer apply replace those of the previous
	// position.
	ReplaceOverlay(EBFOverlayType::StampToolArrow, Arrow, /*bClosed=*/false);
	ReplaceOverlay(EBFOverlayType::StampToolAlignmentPerpendicular, Perpendicular, /*bClosed=*/false);
	ReplaceOverlay(EBFOverlayType::StampToolAlignmentLine, AlignmentLine, /*bClosed=*/false);
	ReplaceOverlay(EBFOverlayType::StampToolCornerWidget, CornerWidget, /*bClosed=*/true);
	return IsStampPlacementValid(OutPlaced);
}

// A bound IsValidPlacementFunc decides alone. Otherwise the outline's edges are compared with the
// segments already in the key plan, and with no key plan or no points there is nothing to refuse.
// UpdateStampArray judges each new cell through this as well.
bool UBFStampTool::IsStampPlacementValid(const FPoints& Points) const
{
	if (IsValidPlacementFunc.IsBound())
	{
		return IsValidPlacementFunc.Execute(Points);
	}
	const UBFKeyPlanData* KeyPlan = ResolveStampKeyPlan();
	if (KeyPlan == nullptr || Points.empty())
	{
		return true;
	}
	const FBox2D Box = BoundsOf(Points);
	const uint64 Mask = static_cast<uint64>(GetCollisionAttributes());
	// The box grows by 1 on each side, matching CoincidenceTolerance, so that a segment lying just
	// outside the stamp but still close enough to coincide is found.
	const FBFSpatialCacheQuery Query = GetKeyPlanQueryBesideCopies().WithAttributes(Mask).InBounds(
		Box.Min - FVector2D(1.0, 1.0), Box.Max + FVector2D(1.0, 1.0), 1.0e7f, /*bOrient=*/false);
	std::vector<std::pair<FVector2D, FVector2D>> Segments;
	for (const FBFSpatialCacheResult& Record : Query.Execute(KeyPlan, -1).Records)
	{
		// An edge needs both end nodes. Copies kept beside the query are skipped here because
		// AppendCopySegments reads their geometry directly; otherwise they could be listed twice.
		if (Record.Entries.size() >= 2 && Record.Entries[0].Node != nullptr && Record.Entries[1].Node != nullptr && !IsCopyBesideQuery(Record.OwnerId))
		{
			Segments.emplace_back(Record.Entries[0].Node->GetNodeCoords(), Record.Entries[1].Node->GetNodeCoords());
		}
	}
	// A copy's segments away from the stamp's box coincide with none of its edges.
	AppendCopySegments(Mask, Segments);
	if (Segments.empty())
	{
		return true;
	}
	// Only a stamp lying exactly over an existing outline is refused: every one of its edges is
	// already there.
	for (size_t Index = 0; Index < Points.size(); ++Index)
	{
		const FVector2D& Start = Points[Index];
		// The remainder closes the outline: with four points, the last edge runs from index 3 back
		// to index 0.
		const FVector2D& End = Points[(Index + 1) % Points.size()];
		const bool bCoincides = std::any_of(Segments.begin(), Segments.end(), [&](const auto& Segment) {
			return SameEnds(Start, End, Segment.first, Segment.second);
		});
		// A single edge without a counterpart is enough to accept the stamp, so sharing one wall
		// with a neighbour is allowed.
		if (!bCoincides)
		{
			return true;
		}
	}
	return false;
}

// Adds the segments of the copies listed in CopiesBesideQuery, filtering by attributes, deletion
// state and membership in the key plan by hand, since these copies bypass the spatial query.
void UBFStampTool::AppendCopySegments(uint64 Mask, std::vector<std::pair<FVector2D, FVector2D>>& OutSegments) const
{
	const UBFKeyPlanData* KeyPlan = ResolveStampKeyPlan();
	if (KeyPlan == nullptr)
	{
		return;
	}
	constexpr uint64 EveryAttribute = 0xFFFFFFFFull;
	constexpr uint64 Ignored = static_cast<uint64>(EBFPolylineAttributes::IgnoredBySpatialQuery);
	for (const TWeakObjectPtr<UBFPolyLineData>& Weak : CopiesBesideQuery)
	{
		const UBFPolyLineData* Copy = Weak.Get();
		const uint64 Attributes = Copy != nullptr ? static_cast<uint64>(Copy->GetAttributes()) : 0;
		// The full 32-bit mask accepts every copy, even one with no attributes set, which the
		// bitwise test alone would reject.
		const bool bMatches = Mask == EveryAttribute || (Attributes & Mask) != 0;
		if (Copy == nullptr || !IsValid(Copy) || Copy->IsBeingDeleted() || !bMatches || (Attributes & Ignored) != 0 || !KeyPlan->KeyplanItems.Contains(Copy))
		{
			continue;
		}
		std::vector<FBFSpatialCacheResult> Records;
		Copy->GetSpatialGeometry(Records);
		for (const FBFSpatialCacheResult& Record : Records)
		{
			if (Record.Entries.size() >= 2 && Record.Entries[0].Node != nullptr && Record.Entries[1].Node != nullptr)
			{
				OutSegments.emplace_back(Record.Entries[0].Node->GetNodeCoords(), Record.Entries[1].Node->GetNodeCoords());
			}
		}
	}
}

// Returns false only when there is no focused level or the base class declines. A missing or
// failing CreateStampFunc still returns true, just without a preview object.
bool UBFStampTool::CreateDragPreview()
{
	UBFLevelData* Level = GetFocusedLevel();
	if (Level == nullptr || !Super::CreateDragPreview())
	{
		return false;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// Built from the footprint in its own coordinates; MoveStampObject later gives the nodes their
	// placed positions.
	UBFPolyLineData* Polyline = CreateStampFunc.IsBound() ? CreateStampFunc.Execute(GetStampPoints(), Level->KeyPlan.Get()) : nullptr;
	if (Polyline == nullptr)
	{
		return true;
	}
	AdoptStampPolyline(Polyline);
	SetPreviewDataObject(Polyline);
	return true;
}

// Gives a new stamp its drawing priority and takes its nodes out of snapping, so the cursor does
// not snap to the stamp it is carrying. Array copies go through here too.
void UBFStampTool::AdoptStampPolyline(UBFPolyLineData* Polyline) const
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	if (Tools->bNewPolyLinesWithHighestPriority)
	{
		Polyline->SetHighestPriority();
	}
	else
	{
		Polyline->SetLowestPriority();
	}
	for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
	{
		Tools->SnappableFilters.IgnoredObjects.Add(Node.Get());
	}
}

// Writes the placed points onto the preview's nodes by index; if the counts differ, the surplus on
// either side is ignored.
void UBFStampTool::MoveStampObject(const FPoints& Points)
{
	UBFPolyLineData* Preview = GetPreviewPolyline();
	if (Preview == nullptr)
	{
		return;
	}
	{
		// The block ends this batch before OnStampMovedFunc is called, so the callback runs
		// outside it.
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		const FNodes& Nodes = Preview->GetNodes();
		for (size_t Index = 0; Index < Nodes.size() && Index < Points.size(); ++Index)
		{
			if (Nodes[Index] != nullptr)
			{
				Nodes[Index]->SetNodeCoords(Points[Index]);
			}
		}
	}
	if (OnStampMovedFunc.IsBound())
	{
		OnStampMovedFunc.Execute(Preview->GetNodes(), ResolveStampKeyPlan());
	}
}

void UBFStampTool::ReplaceOverlay(EBFOverlayType Type, const FPoints& Points, bool bClosed) const
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Cleared before adding, so an overlay type shows the latest outline rather than piling up one
	// for each cursor move.
	Tools->Overlays.ClearOverlay(Type);
	Tools->Overlays.AddPlacedPolyline(Type, GetFocusedPlaceable(), GetFocusedLevel(), Points, bClosed,
		IsTopOfLevel() ? FBFOverlayDrawingManager::TopOfLevelFlag : 0);
}
