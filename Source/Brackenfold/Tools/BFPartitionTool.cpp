/*
 * Draws a partition wall that grows from a host wall to the first obstacle in front of it. Each
 * mouse move is mapped into the focused placeable's space and handed to MovePartitionPreview,
 * which picks a host and start point, casts a line across the level and writes the two ends into a
 * preview polyline. Before the drag threshold the start slides along the host with two length
 * widgets; beyond it the start stays put and the line swings with an angle widget. Host, start,
 * widgets and typed lengths carry over between moves, as do the cached level query and host
 * vertices, which are dropped together when foreign geometry changes.
 */
#include "Source/Brackenfold/Tools/BFPartitionTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr int32 NearestInitialSize = 2048;
// Lines this close to parallel with the partition never stop it (cos 1 degree).
constexpr double ParallelCosine = 0.999845;
// Obstacle vertices lie this close to the host; a cast end this close to the start is no partition.
constexpr double Tolerance = 1.0;

bool IsLive(const UObject* Object) { return Object != nullptr && IsValid(Object); }

// A dead polyline, an index out of range or a null node all read as the origin, so callers can
// measure without checks. Two missing nodes are therefore at distance 0 from each other.
FVector2D NodeAt(const UBFPolyLineData* Polyline, size_t Index)
{
	const bool bPresent = IsLive(Polyline) && Index < Polyline->GetNodes().size() && Polyline->GetNodes()[Index] != nullptr;
	return bPresent ? Polyline->GetNodes()[Index]->GetNodeCoords() : FVector2D(0.0, 0.0);
}

// The writing twin of NodeAt: a missing polyline or node makes it a no-op, which lets the widget
// updates run even when a widget could not be created.
void SetNode(const UBFPolyLineData* Polyline, size_t Index, const FVector2D& Point)
{
	if (IsLive(Polyline) && Index < Polyline->GetNodes().size() && Polyline->GetNodes()[Index] != nullptr)
	{
		Polyline->GetNodes()[Index]->SetNodeCoords(Point);
	}
}

// Positive when B lies counter-clockwise from A: (1,0) and (0,1) give 1, swapped they give -1.
// FindObstacles uses the sign to tell left from right.
double Cross(const FVector2D& A, const FVector2D& B) { return A.X * B.Y - A.Y * B.X; }

double DistanceToSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End)
{
	const FVector2D Along = End - Start;
	const double LengthSquared = Along | Along;
	// The clamp keeps the nearest point on the segment. For point (5,3) and segment (0,0)-(4,0), T
	// is 20/16, cut to 1, so the distance is taken to (4,0), about 3.16. A segment of zero length
	// is measured as its start point instead of dividing by zero.
	const double T = LengthSquared > 0.0 ? std::clamp(((Point - Start) | Along) / LengthSquared, 0.0, 1.0) : 0.0;
	return FVector2D::Distance(Point, Start + Along * T);
}

// Compares object identity, not coordinates, and accepts the nodes in either order, because a
// search may report the same segment from its other end.
bool IsSameSegment(const FBFKeyedLineSegment& Host, const UBFBaseDataObject* Owner, const UBFNodeData* First, const UBFNodeData* Second)
{
	const FBFSelectionKey& Key = *Host.Key;
	return Key.MainObject == Owner
		&& ((Key.SubObject1 == First && Key.SubObject2 == Second) || (Key.SubObject1 == Second && Key.SubObject2 == First));
}

// The segments of a record: consecutive node pairs with both nodes present.
template <typename FuncType> void ForEachSegment(const FBFSpatialCacheResult& Record, FuncType&& Func)
{
	// Written as Index + 1 < size, since size() - 1 would wrap around for an empty record.
	for (size_t Index = 0; Index + 1 < Record.Entries.size(); ++Index)
	{
		const UBFNodeData* First = Record.Entries[Index].Node.Get();
		const UBFNodeData* Second = Record.Entries[Index + 1].Node.Get();
		if (First != nullptr && Second != nullptr)
		{
			Func(First, Second);
		}
	}
}
}

void UBFPartitionTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "PartitionTool", "Draw Partition Wall");
	{
		// This context ends with the inner block, so the preview below is created outside it.
		const FBFEventContext EventContext("Starting partiton tool");
		Super::StartUsingTool(Context);
		ClearInferenceDisabled();
		if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
		{
			// Keeps the cached level query honest while the tool runs; EndUsingTool takes the
			// subscription back.
			Broker->OnChangePublished.AddUObject(this, &ThisClass::HandleChangePublished);
		}
		if (UBFSelectionData* Selection = GetSelectionData())
		{
			Selection->bHoverSuspended = true;
			Selection->RestrictSecondaryFilterToNodes();
		}
	}
	CreateDragPreview();
}

void UBFPartitionTool::EndUsingTool()
{
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		// Unsubscribes first, so that removing the widgets and the preview below does not call
		// back into HandleChangePublished.
		Broker->OnChangePublished.RemoveAll(this);
	}
	ForgetLevelQuery();
	ClearLengthWidgets();
	ClearAngleWidget();
	// A focus change or another tool ends this one without a back-out: the half-made partition
	// must not stay behind as stray geometry.
	DiscardUnplacedPreview();
	// Follows the discard, which has to run while the preview is still referenced.
	SetPreviewDataObject(nullptr);
	Super::EndUsingTool();
}

void UBFPartitionTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr && Tools->GetIsCameraZooming())
	{
		// While the camera zooms, the stored cursor and the preview keep their last state.
		return;
	}
	// Kept so that RefreshPartition can replay this move without a new mouse event. The copy is
	// taken after the base class has had its chance to change the context.
	PartitionCursorContext = Context;
	CurrentScreenPosition = Context.ScreenPosition;
	const IBFPlaceableData* Placeable = GetFocusedPlaceable();
	const UBFLevelData* Level = GetFocusedLevel();
	if (Placeable != nullptr && Level != nullptr)
	{
		// Wall nodes are stored in the placeable's own space, so the cursor has to be brought
		// there before it is compared with them.
		const FBFCursorContext LocalContext = Context.GetInLocalSpace(Placeable);
		const FVector2D Local = LocalContext.GetEffectivePoint().Point2D;
		// A cursor snapped onto the host tells no side: the cursor itself does.
		CursorSidePoint = LocalContext.Point.Point2D;
		const IBFSelectableData* KeyPlan = Cast<IBFSelectableData>(Level->KeyPlan.Get());
		if (KeyPlan != nullptr && KeyPlan->ContainsPoint(Local))
		{
			const FBFEventContext EventContext("Creating Partiton Preview line through drag");
			// Asked again on each move inside the key plan; a new polyline is made only when the
			// base class's CreateDragPreview returns true.
			CreateDragPreview();
		}
		if (GetPreviewPolyline() == nullptr)
		{
			const FBFEventContext EventContext("Hiding partition preview widgets");
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			ClearLengthWidgets();
			ClearAngleWidget();
		}
		else
		{
			const FBFEventContext EventContext("Moving partition preview line");
			MovePartitionPreview(Local);
		}
	}
	CurrentWorkPlanePoint = Context.GetEffectivePoint();
}

// Offers the host end nearer to the current start as the origin that length snapping measures
// from. There is none once the partition swings, or when the host's key cannot be grafted onto the
// focus chain. FindPartitionStart also asks this function whether it should snap the start in
// steps.
std::optional<FBFSnapOrigin> UBFPartitionTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	if (IsBeyondDragThreshold())
	{
		return std::nullopt;
	}
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Focus == nullptr || Project == nullptr)
	{
		return std::nullopt;
	}
	// A copy, because grafting works on the key itself and the stored host must keep its own.
	FBFSelectionKey Key = *HostSegment.Key;
	const std::vector<UBFBaseDataObject*> Focusables = Focus->GetFocusChain(Project).GetFocusables(Project);
	if (!Key.GraftOntoFocusChain(std::vector<UObject*>(Focusables.begin(), Focusables.end())))
	{
		return std::nullopt;
	}
	// Ties go to the host's start. FindPartitionStart makes the same comparison, so the origin
	// shown and the end that the steps count from agree.
	const bool bNearerA = FVector2D::DistSquared(PartitionStart, HostSegment.Start) <= FVector2D::DistSquared(PartitionStart, HostSegment.End);
	const FVector2D End = bNearerA ? HostSegment.Start : HostSegment.End;
	FBFSnapOrigin Origin;
	Origin.Point = FBFPlanePoint(End, CurrentWorkPlanePoint.Plane).GetInParentSpace(GetFocusedPlaceable());
	// Only the 2D part of the mapped point is kept, and it is put back on the current work plane.
	Origin.Point = FBFPlanePoint(Origin.Point.Point2D, CurrentWorkPlanePoint.Plane);
	Origin.bAlwaysLengthSnap = true;
	return Origin;
}

// With a level in focus the plane follows the preview's TopOfLevel attribute; without a preview,
// or with another focus, it falls back to Wysiwyg.
EBFSelectionPlaneMode UBFPartitionTool::GetSelectionPlaneMode(bool bFocusIsLevel) const
{
	const UBFPolyLineData* Preview = Cast<UBFPolyLineData>(PreviewDataObject.Get());
	if (!bFocusIsLevel || Preview == nullptr)
	{
		return EBFSelectionPlaneMode::Wysiwyg;
	}
	return EnumHasAnyFlags(Preview->GetAttributes(), EBFPolylineAttributes::TopOfLevel) ? EBFSelectionPlaneMode::LevelTop
																					  : EBFSelectionPlaneMode::LevelBottom;
}

bool UBFPartitionTool::CreateDragPreview()
{
	// Without a key plan to draw in no step is recorded: it would stay empty.
	const UBFLevelData* Level = GetFocusedLevel();
	if (Level == nullptr || Level->KeyPlan == nullptr || !Super::CreateDragPreview())
	{
		return false;
	}
	CreatePartitionPreview();
	return true;
}

void UBFPartitionTool::CreatePartitionPreview()
{
	UBFLevelData* Level = GetFocusedLevel();
	UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
	if (KeyPlan == nullptr)
	{
		return;
	}
	// Creating the polyline, adding it to the key plan and binding its events all fall into one
	// change batch.
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// Both nodes start at the origin. Until MovePartitionPreview finds a host and an end, the
	// length stays 0, which is how EndDrag recognises a preview that was never placed.
	UBFPolyLineData* Preview = UBFPolyLineData::CreatePolyLine(KeyPlan, PolylineRoleClass, /*bClosed=*/false, {{0.0, 0.0}, {0.0, 0.0}});
	if (Preview == nullptr)
	{
		return;
	}
	// The delegate gets the polyline before it joins the key plan and before its events are bound.
	if (OnPartitionCreatedFunc.IsBound())
	{
		OnPartitionCreatedFunc.Execute(Preview);
	}
	KeyPlan->KeyplanItems.Add(Preview);
	if (UBFProjectData* Project = GetProjectData())
	{
		Preview->BindDataEvents(Project);
	}
	Level->BindCanvasItem(Preview);
	// From here on the queries exclude this polyline and IsOwnGeometry recognises it.
	SetPreviewDataObject(Preview);
}

// Finishes the partition, or keeps the preview waiting if its two ends are within Tolerance. An
// untouched preview has both nodes at the origin, so its length 0 is caught here.
void UBFPartitionTool::EndDrag()
{
	const UBFPolyLineData* Preview = GetPreviewPolyline();
	if (Preview != nullptr && FVector2D::Distance(NodeAt(Preview, 0), NodeAt(Preview, 1)) <= Tolerance)
	{
		// Never on a host: there is nothing to keep, and the preview waits for one.
		bIsDragging = false;
		return;
	}
	// The placed partition is found from now on.
	ForgetLevelQuery();
	ClearDragPreview();
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// Clearing the length widgets also resets the typed lengths, so the next partition starts
	// without them.
	ClearLengthWidgets();
	ClearAngleWidget();
}

// Picks the segment nearest to the point as host and decides where on it the partition starts. A
// typed left length wins over a typed right one, and either skips the snapping below. Otherwise
// the point is projected onto the host line, snapped in steps if this is the same host as on the
// last move, and finally pulled to a host end that is close by. Empty when no usable segment is
// found.
std::optional<UBFPartitionTool::FPartitionStart> UBFPartitionTool::FindPartitionStart(const FVector2D& Point) const
{
	const UBFLevelData* Level = GetFocusedLevel();
	const UBFProjectData* Project = GetProjectData();
	if (Level == nullptr || Project == nullptr)
	{
		return std::nullopt;
	}
	// The preview is excluded, or it could be found as its own host.
	const std::optional<FBFSpatialCacheResult> Nearest = GetLevelQuery()
															 .WithAttributes(static_cast<uint64>(CollisionAttributes))
															 .ExcludingObject(FBFDataObjectKey(PreviewDataObject.Get()))
															 .FindNearestToPoint(Project, Point, -1, NearestInitialSize);
	if (!Nearest || Nearest->Entries.size() < 2 || Nearest->Entries.front().Node == nullptr || Nearest->Entries.back().Node == nullptr)
	{
		return std::nullopt;
	}
	UBFNodeData* First = Nearest->Entries.front().Node.Get();
	UBFNodeData* Second = Nearest->Entries.back().Node.Get();
	FBFSelectionKey Key;
	Key.MainObject = Nearest->Owner.Get();
	Key.SubObject1 = First;
	Key.SubObject2 = Second;
	Key.SubObjIndex1 = Nearest->Entries.front().Index;
	Key.SubObjIndex2 = Nearest->Entries.back().Index;
	// Parents run from the inside out: the key plan, then its level. The key type is set last,
	// after the fields are filled.
	Key.ParentHierarchy = {Level->KeyPlan.Get(), const_cast<UBFLevelData*>(Level)};
	Key.SetKeyType();
	FPartitionStart Found;
	Found.Host = FBFKeyedLineSegment::FromPoints(First->GetNodeCoords(), Second->GetNodeCoords(), Key);
	const FVector2D A = Found.Host.Start;
	const FVector2D B = Found.Host.End;
	const FVector2D Unit = BFUtils2D::SafeNormal(B - A);
	const double HostLength = FVector2D::Distance(A, B);
	if (LeftLengthInput.bUserSet)
	{
		// Node 0 of the left widget is its fixed end. If A is farther from it than from node 1,
		// the length counts back from B. With A at 0, B at 100, the fixed node at 100 and 30
		// typed, node 1 is at 70; since 100 > 70, the start is 100 - 30 = 70 from A.
		const bool bFromB = FVector2D::Distance(A, NodeAt(LeftLengthMeasureData, 0)) > FVector2D::Distance(A, NodeAt(LeftLengthMeasureData, 1));
		Found.Start = A + Unit * (bFromB ? HostLength - LeftLengthInput.Value : static_cast<double>(LeftLengthInput.Value));
		return Found;
	}
	if (RightLengthInput.bUserSet)
	{
		// The right widget is laid out the other way round, with its fixed end at node 1. With
		// that end at A = 0, B at 100 and 30 typed, node 0 is at 30; B is 100 from node 1 but 70
		// from node 0, so the start is counted from A and lies at 30.
		const bool bFromB = FVector2D::Distance(B, NodeAt(RightLengthMeasureData, 1)) <= FVector2D::Distance(B, NodeAt(RightLengthMeasureData, 0));
		Found.Start = A + Unit * (bFromB ? HostLength - RightLengthInput.Value : static_cast<double>(RightLengthInput.Value));
		return Found;
	}
	FVector2D Direction = Unit;
	FVector2D Start = BFUtils2D::ProjectPointOnLine(Point, A, Direction);
	// Whole length steps from the host end the snapping measures from; only along the same host.
	if (GetPlanePointOverride(true).has_value() && IsSameSegment(HostSegment, Key.MainObject, First, Second))
	{
		// The direction passed is the host's normal, which makes Left the side towards A and Right
		// the side towards B.
		const FObstacles Stretch = FindObstacles(Found.Host, Start, FVector2D(-Unit.Y, Unit.X));
		FVector2D StretchDirection = Stretch.Right - Stretch.Left;
		const double StretchLength = StretchDirection.Size();
		// When both obstacles coincide there is no stretch to clamp to; the start is left alone
		// and the division by zero avoided.
		if (StretchLength > 0.0)
		{
			StretchDirection /= StretchLength;
			const double Along = std::clamp((Start - Stretch.Left) | StretchDirection, 0.0, StretchLength);
			Start = Stretch.Left + StretchDirection * Along;
		}
		// Uses the start of the previous move, as PartitionStart is updated only after this
		// function returns.
		const bool bNearerA = FVector2D::DistSquared(PartitionStart, A) <= FVector2D::DistSquared(PartitionStart, B);
		const UBFToolsManagerComponent* Tools = GetToolsManager();
		Start = BFUtils2D::SnapDistanceAlongDirection(bNearerA ? A : B, Start, Tools != nullptr ? Tools->SnappingDistance : 2.54f);
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const double SnapDistance = Tuneables != nullptr ? Tuneables->SelectionParams.SnappingDistance : 10.0;
	const FVector2D NearerEnd = FVector2D::DistSquared(Point, A) <= FVector2D::DistSquared(Point, B) ? A : B;
	// Runs after the step snapping and so overrides it: a start 6 away from the end goes onto the
	// end when the distance is 10, while one exactly 10 away stays. The end is chosen by the
	// cursor's position, not by the snapped start.
	if (FVector2D::Distance(Start, NearerEnd) < SnapDistance)
	{
		Start = NearerEnd;
	}
	Found.Start = Start;
	return Found;
}

// Returns where the line from Start along Direction meets the nearest segment other than the host,
// or nothing when there is no level, project, direction or crossing. The level is first narrowed
// to a box around the line, then the pruned search is tried and the full walk serves as its
// fallback.
std::optional<FVector2D> UBFPartitionTool::CastPartitionLine(const FVector2D& Start, const FBFKeyedLineSegment& Host, const FVector2D& Direction) const
{
	const UBFLevelData* Level = GetFocusedLevel();
	const UBFProjectData* Project = GetProjectData();
	const FVector2D Unit = BFUtils2D::SafeNormal(Direction);
	if (Level == nullptr || Project == nullptr || Unit.IsZero())
	{
		return std::nullopt;
	}
	const FBFSpatialCacheQuery All = GetLevelQuery();
	const FBox2D Bounds = All.GetBounds2D();
	// The diagonal of everything in the level, so from a start within those bounds the line
	// reaches past the far side whatever its direction.
	const double Extent = (Bounds.Max - Bounds.Min).Size();
	const FVector2D Near = Start + Unit;
	const FVector2D Far = Near + Unit * Extent;
	// The direction may point to negative X or Y, so the corners have to be sorted before they
	// form a box.
	const FVector2D Min(std::min(Near.X, Far.X), std::min(Near.Y, Far.Y));
	const FVector2D Max(std::max(Near.X, Far.X), std::max(Near.Y, Far.Y));
	const FBFSpatialCacheQuery Candidates = All.WithAttributes(static_cast<uint64>(CollisionAttributes))
												.ExcludingObject(FBFDataObjectKey(PreviewDataObject.Get()))
												.InBounds(Min, Max, FBFSpatialCacheElement::HalfHeight, /*bOrient=*/false);
	// Holds a pointer to the caller's host, so the ray must not outlive this call.
	const FPartitionRay Ray{Start, Unit, &Host};
	if (bReuseSpatialQueries)
	{
		// Two levels of optional: an empty outer one means the pruned search could not decide, an
		// empty inner one means it found no crossing. The second is a final answer and is returned
		// as it is.
		if (const std::optional<std::optional<FVector2D>> End = FindNearestCrossingPruned(Ray, Candidates.GetElements()))
		{
			return *End;
		}
	}
	return FindNearestCrossing(Ray, Candidates);
}

std::optional<UBFPartitionTool::FCrossing> UBFPartitionTool::CrossSegment(
	const FPartitionRay& Ray, const UBFBaseDataObject* Owner, const UBFNodeData* First, const UBFNodeData* Second)
{
	const FVector2D P = First->GetNodeCoords();
	const FVector2D Q = Second->GetNodeCoords();
	const FVector2D Along = BFUtils2D::SafeNormal(Q - P);
	// Skips the host itself, segments without length, and those nearly parallel to the ray; the
	// absolute value covers both running directions.
	if (IsSameSegment(*Ray.Host, Owner, First, Second) || Along.IsZero() || std::abs(Along | Ray.Unit) >= ParallelCosine)
	{
		return std::nullopt;
	}
	FCrossing Crossing;
	// Segments are ranked by how near they are to the start, not by how far along the ray the
	// crossing lies. From (0,0) along (1,0), the segment (30,-10)-(50,10) is crossed at (40,0) but
	// ranks with about 31.6, the distance to its end (30,-10).
	Crossing.Distance = DistanceToSegment(Ray.Start, P, Q);
	if (!BFUtils2D::IntersectLines(Ray.Start, P, Ray.Unit, Along, Crossing.Point))
	{
		return std::nullopt;
	}
	return Crossing;
}

// The plain search over every record, reading the nodes themselves. The strict comparison keeps
// the first of equally near segments, a rule the pruned search has to reproduce.
std::optional<FVector2D> UBFPartitionTool::FindNearestCrossing(const FPartitionRay& Ray, const FBFSpatialCacheQuery& Candidates) const
{
	double NearestDistance = std::numeric_limits<double>::max();
	std::optional<FVector2D> End;
	for (const FBFSpatialCacheResult& Record : Candidates.Execute(GetProjectData(), 0).Records)
	{
		ForEachSegment(Record, [&](const UBFNodeData* First, const UBFNodeData* Second) {
			const std::optional<FCrossing> Crossing = CrossSegment(Ray, Record.Owner.Get(), First, Second);
			if (Crossing && Crossing->Distance < NearestDistance)
			{
				NearestDistance = Crossing->Distance;
				End = Crossing->Point;
			}
		});
	}
	return End;
}

std::optional<std::optional<FVector2D>> UBFPartitionTool::FindNearestCrossingPruned(
	const FPartitionRay& Ray, const std::vector<FBFSpatialCacheElement>& Elements) const
{
	// Each element's own end points, undone from its placement, stand in for its nodes' positions:
	// they lie within the cache's single precision of them. Segments are looked at nearest first and
	// the search stops at the first whose distance, less that margin, is beyond the best found.
	struct FCandidate
	{
		double Low;
		int32 Order;
		FVector2D P;
		FVector2D Q;
		double Margin;
	};
	std::vector<FCandidate> Heap;
	Heap.reserve(Elements.size());
	for (size_t Order = 0; Order < Elements.size(); ++Order)
	{
		const FBFSpatialCacheElement& Element = Elements[Order];
		if (Element.IsPoint())
		{
			// A point element has no segment to cross.
			continue;
		}
		const double Z = Element.Transform.GetTranslation().Z;
		const FVector P = Element.Transform.InverseTransformPosition(FVector(Element.Start.X, Element.Start.Y, Z));
		const FVector Q = Element.Transform.InverseTransformPosition(FVector(Element.End.X, Element.End.Y, Z));
		// Looks at the coordinates before and after the placement is undone, because rounding
		// error grows with the larger of them.
		const double Largest = std::max({std::abs(double(Element.Start.X)), std::abs(double(Element.Start.Y)), std::abs(double(Element.End.X)),
			std::abs(double(Element.End.Y)), std::abs(P.X), std::abs(P.Y), std::abs(Q.X), std::abs(Q.Y)});
		// Relative to the size of the coordinates: at 1000 it is about 0.01. The added 1 keeps it
		// above zero near the origin.
		const double Margin = 1.0e-5 * (1.0 + Largest);
		const FVector2D P2(P.X, P.Y);
		const FVector2D Q2(Q.X, Q.Y);
		// Low is a lower bound: if both nodes lie within Margin of the cached ends, the real
		// segment cannot be nearer than this.
		Heap.push_back({DistanceToSegment(Ray.Start, P2, Q2) - Margin, static_cast<int32>(Order), P2, Q2, Margin});
	}
	// The standard heap keeps its largest element in front, so the comparison is reversed to bring
	// up the lowest bound.
	const auto Later = [](const FCandidate& A, const FCandidate& B) { return A.Low > B.Low; };
	std::make_heap(Heap.begin(), Heap.end(), Later);
	const UBFProjectData* Project = GetProjectData();
	double NearestDistance = std::numeric_limits<double>::max();
	int32 NearestOrder = std::numeric_limits<int32>::max();
	std::optional<FVector2D> End;
	// Stops once no remaining bound can beat the best distance. Equality goes on, because an
	// equally near segment with a smaller Order still has to win.
	while (!Heap.empty() && Heap.front().Low <= NearestDistance)
	{
		std::pop_heap(Heap.begin(), Heap.end(), Later);
		const FCandidate Candidate = Heap.back();
		Heap.pop_back();
		const FBFSpatialCacheElement& Element = Elements[Candidate.Order];
		const UBFNodeData* First = Project->FindObjectByGuid<UBFNodeData>(Element.StartNodeId);
		const UBFNodeData* Second = Project->FindObjectByGuid<UBFNodeData>(Element.EndNodeId);
		if (First == nullptr || Second == nullptr)
		{
			// Missing nodes are passed over here just as ForEachSegment does.
			continue;
		}
		if (FVector2D::Distance(First->GetNodeCoords(), Candidate.P) > Candidate.Margin
			|| FVector2D::Distance(Second->GetNodeCoords(), Candidate.Q) > Candidate.Margin)
		{
			// The cache does not match the nodes: only the full walk tells.
			return std::nullopt;
		}
		const std::optional<FCrossing> Crossing = CrossSegment(Ray, Project->FindObjectByGuid(Element.ObjectId), First, Second);
		// Equal distances go to the earlier segment, as in the full walk.
		if (Crossing && (Crossing->Distance < NearestDistance || (Crossing->Distance == NearestDistance && Candidate.Order < NearestOrder)))
		{
			NearestDistance = Crossing->Distance;
			NearestOrder = Candidate.Order;
			End = Crossing->Point;
		}
	}
	// Wraps the result, so an empty End reaches the caller as a decided "no crossing" and not as a
	// request for the full walk.
	return End;
}

// Recomputes the preview for a cursor point in the placeable's space. While swinging, the start is
// fixed and the direction follows the cursor; otherwise host and start are searched anew and the
// line leaves the host at a right angle on the cursor's side. The widgets are updated last,
// because they read the preview's nodes.
void UBFPartitionTool::MovePartitionPreview(const FVector2D& Point)
{
	UBFPolyLineData* Preview = GetPreviewPolyline();
	if (Preview == nullptr)
	{
		return;
	}
	const bool bSwinging = IsBeyondDragThreshold();
	FVector2D Start;
	FVector2D Direction;
	bool bHasHost = true;
	if (bSwinging)
	{
		Start = NodeAt(Preview, 0);
		Direction = Point - Start;
	}
	else if (const std::optional<FPartitionStart> Found = FindPartitionStart(Point))
	{
		HostSegment = Found->Host;
		Start = Found->Start;
		const FVector2D Unit = BFUtils2D::SafeNormal(HostSegment.End - HostSegment.Start);
		const FVector2D Normal(-Unit.Y, Unit.X);
		// A point within Tolerance of the host line says nothing about the side, so the unsnapped
		// cursor is used when there is one.
		const FVector2D Side = BFUtils2D::DistancePointToLine(Point, HostSegment.Start, Unit) > Tolerance || !CursorSidePoint ? Point : *CursorSidePoint;
		// Tests whether a step along the normal leads away from the start. With start (5,0),
		// normal (0,1) and side point (5,3), the distances are 3 and 4, so the normal is kept; for
		// (5,-3) they are 3 and 2, so it is flipped.
		Direction = FVector2D::Distance(Side, Start) >= FVector2D::Distance(Side + Normal, Start) ? -Normal : Normal;
		PartitionStart = Start;
	}
	else
	{
		// Forgets the old host, so the next one found is not treated as the same segment and
		// snapped in steps.
		HostSegment = FBFKeyedLineSegment();
		bHasHost = false;
	}
	if (bHasHost)
	{
		const std::optional<FVector2D> End = CastPartitionLine(Start, HostSegment, Direction);
		// With no crossing, or one too close to the start, the preview keeps the ends it had.
		if (End && FVector2D::Distance(*End, Start) > Tolerance)
		{
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			SetNode(Preview, 0, Start);
			SetNode(Preview, 1, *End);
		}
	}
	if (bSwinging)
	{
		ClearLengthWidgets();
		UpdateAngleWidget();
	}
	else
	{
		ClearAngleWidget();
		if (bHasHost)
		{
			UpdateLengthWidgets();
		}
		else
		{
			// Nothing to measure along.
			ClearLengthWidgets();
		}
	}
}

// Finds the nearest vertex on each side of Start along the host, with left and right as seen
// looking along Direction. With Start (40,0), Direction (0,1), host (0,0)-(100,0) and vertices at
// 25 and 70, A gives a cross product of 40 and is on the left; the result is 25 on the left and 70
// on the right. Without a level or project the host ends are returned.
UBFPartitionTool::FObstacles UBFPartitionTool::FindObstacles(const FBFKeyedLineSegment& Host, const FVector2D& Start, const FVector2D& Direction) const
{
	const FVector2D A = Host.Start;
	const FVector2D B = Host.End;
	// The host ends count as the last obstacles on their sides.
	FObstacles Ends;
	const bool bAOnLeft = Cross(Direction, A - Start) > 0.0;
	Ends.Left = bAOnLeft ? A : B;
	Ends.Right = bAOnLeft ? B : A;
	double LeftDistance = FVector2D::Distance(Start, Ends.Left);
	double RightDistance = FVector2D::Distance(Start, Ends.Right);
	if (GetFocusedLevel() == nullptr || GetProjectData() == nullptr)
	{
		return Ends;
	}
	for (const FVector2D& Vertex : GetHostVertices(A, B))
	{
		const double Distance = FVector2D::Distance(Start, Vertex);
		if (Cross(Direction, Vertex - Start) > 0.0)
		{
			if (Distance < LeftDistance)
			{
				LeftDistance = Distance;
				Ends.Left = Vertex;
			}
		}
		else if (Distance < RightDistance)
		{
			RightDistance = Distance;
			Ends.Right = Vertex;
		}
	}
	return Ends;
}

// Collects the wall vertices lying on the host line and remembers them for the last host asked
// for. The result refers to the cached member, so it holds only until another host is asked for or
// ForgetLevelQuery runs.
const std::vector<FVector2D>& UBFPartitionTool::GetHostVertices(const FVector2D& A, const FVector2D& B) const
{
	const FGuid Excluded = PreviewDataObject != nullptr ? PreviewDataObject->GetObjectId() : FGuid();
	// A match also needs a live LevelQuery, since the vertices were read through it, and the same
	// excluded preview.
	if (bReuseSpatialQueries && HostVertices && LevelQuery && HostVertices->A == A && HostVertices->B == B && HostVertices->Excluded == Excluded)
	{
		return HostVertices->Vertices;
	}
	const FBFSpatialCacheQuery Query = GetLevelQuery();
	HostVertices = FHostVertices{A, B, Excluded, {}};
	// The padding gives a horizontal or vertical host a box with some width: (0,0)-(100,0) becomes
	// (-1,-1) to (101,1).
	const FVector2D Min(std::min(A.X, B.X) - Tolerance, std::min(A.Y, B.Y) - Tolerance);
	const FVector2D Max(std::max(A.X, B.X) + Tolerance, std::max(A.Y, B.Y) + Tolerance);
	const FBFSpatialCacheResultSet Near = Query.WithAttributes(static_cast<uint64>(CollisionAttributes))
											  .ExcludingObject(FBFDataObjectKey(PreviewDataObject.Get()))
											  .InBounds(Min, Max, FBFSpatialCacheElement::HalfHeight, /*bOrient=*/false)
											  .Execute(GetProjectData(), 0);
	const FVector2D HostDirection = BFUtils2D::SafeNormal(B - A);
	for (const FBFSpatialCacheResult& Record : Near.Records)
	{
		for (const FBFSpatialCacheEntry& Entry : Record.Entries)
		{
			const UBFNodeData* Node = Entry.Node.Get();
			if (Node == nullptr)
			{
				continue;
			}
			const FVector2D Vertex = Node->GetNodeCoords();
			// A record found by the box may also carry nodes outside it, so each node is tested by
			// itself.
			const bool bInHostBox = Vertex.X >= Min.X && Vertex.X <= Max.X && Vertex.Y >= Min.Y && Vertex.Y <= Max.Y;
			// The box alone is not enough for a diagonal host: for (0,0)-(100,100), the vertex
			// (90,10) is inside it but about 56.6 from the line.
			if (bInHostBox && BFUtils2D::DistancePointToLine(Vertex, A, HostDirection) <= Tolerance)
			{
				HostVertices->Vertices.push_back(Vertex);
			}
		}
	}
	return HostVertices->Vertices;
}

UBFPolyLineData* UBFPartitionTool::CreateLengthWidget(const char* Name, void (UBFPartitionTool::*OnTyped)())
{
	const float PlaneZ = GetDesignCanvas() != nullptr ? GetDesignCanvas()->CanvasSelectionPlaneZ : 0.0f;
	// Raised only while the widget is created: changes published meanwhile come from an object
	// IsOwnGeometry cannot know yet, and would drop the level query for nothing.
	bMakingWidget = true;
	UBFPolyLineData* Widget = CreateAnnotationPolyline(
		GetAnnotationOuter(), UBFLengthMeasurePolylineRole::StaticClass(), Name,
		[PlaneZ](UBFPolyLineData* Created) {
			if (UBFPolylineRole* Role = Created->GetRoleComponent())
			{
				Role->ZHeight = PlaneZ;
			}
		},
		/*bIgnored=*/true);
	bMakingWidget = false;
	if (Widget != nullptr)
	{
		if (const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager())
		{
			// Ties the widget's input to the tool: OnTyped is the member function that runs when a
			// length is entered, and the callback keeps a plain pointer to the tool.
			Overlays->AddOverlaysForPolyline(Widget, this, [this, OnTyped]() { (this->*OnTyped)(); });
		}
	}
	return Widget;
}

// Creates the widgets on first use and stretches them from the preview's start to the obstacles on
// either side. It needs a valid HostSegment and the preview's nodes already written.
void UBFPartitionTool::UpdateLengthWidgets()
{
	if (LeftLengthMeasureData == nullptr)
	{
		LeftLengthMeasureData = CreateLengthWidget("Partititon Tool Left", &UBFPartitionTool::HandleLeftLengthTyped);
	}
	if (RightLengthMeasureData == nullptr)
	{
		RightLengthMeasureData = CreateLengthWidget("Partititon Tool Right", &UBFPartitionTool::HandleRightLengthTyped);
	}
	const UBFPolyLineData* Preview = GetPreviewPolyline();
	const FVector2D Start = NodeAt(Preview, 0);
	const FObstacles Obstacles = FindObstacles(HostSegment, Start, NodeAt(Preview, 1) - Start);
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// The node order matters: the left widget's fixed end is node 0, the right one's is node 1,
	// and the start takes the other. FindPartitionStart and the typed-length handlers rely on it.
	SetNode(LeftLengthMeasureData, 0, Obstacles.Left);
	SetNode(LeftLengthMeasureData, 1, Start);
	SetNode(RightLengthMeasureData, 0, Start);
	SetNode(RightLengthMeasureData, 1, Obstacles.Right);
}

// The last argument is the node that stays put: the obstacle end, 0 on the left and 1 on the
// right.
void UBFPartitionTool::HandleLeftLengthTyped() { ApplyTypedLength(LeftLengthMeasureData, LeftLengthInput, 0); }

void UBFPartitionTool::HandleRightLengthTyped() { ApplyTypedLength(RightLengthMeasureData, RightLengthInput, 1); }

// Stores the typed length and moves the widget's start end to match. The preview follows on the
// next move, when FindPartitionStart sees bUserSet. With the fixed node at (100,0), the other at
// (60,0) and 25 typed, the moved node goes to (75,0).
void UBFPartitionTool::ApplyTypedLength(UBFPolyLineData* Widget, FBFMeasureInput& Input, size_t FixedNode)
{
	const auto* Role = IsLive(Widget) ? Cast<UBFLengthMeasurePolylineRole>(Widget->GetRoleComponent()) : nullptr;
	if (Role == nullptr || Widget->NumNodes() != 2)
	{
		return;
	}
	Input = {true, Role->Distance};
	const size_t MovedNode = 1 - FixedNode;
	const FVector2D From = NodeAt(Widget, FixedNode);
	SetNode(Widget, MovedNode, From + BFUtils2D::SafeNormal(NodeAt(Widget, MovedNode) - From) * static_cast<double>(Role->Distance));
}

// Measures between host and partition: node 1 is the corner at the partition's start, node 0 lies
// on the host and node 2 is the partition's far end.
void UBFPartitionTool::UpdateAngleWidget()
{
	const UBFPolyLineData* Preview = GetPreviewPolyline();
	if (AngleMeasureData == nullptr)
	{
		const float PlaneZ = GetDesignCanvas() != nullptr ? GetDesignCanvas()->CanvasSelectionPlaneZ : 0.0f;
		bMakingWidget = true;
		AngleMeasureData = CreateAnnotationPolyline(
			GetAnnotationOuter(), UBFAngleMeasurePolylineRole::StaticClass(), "Partititon Tool Angle",
			[PlaneZ](UBFPolyLineData* Created) {
				if (UBFPolylineRole* Role = Created->GetRoleComponent())
				{
					Role->ZHeight = PlaneZ;
				}
			},
			/*bIgnored=*/true);
		bMakingWidget = false;
	}
	if (Preview == nullptr || AngleMeasureData == nullptr)
	{
		return;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	SetNode(AngleMeasureData, 0, HostSegment.Start);
	SetNode(AngleMeasureData, 1, NodeAt(Preview, 0));
	SetNode(AngleMeasureData, 2, NodeAt(Preview, Preview->GetNodes().size() - 1));
}

void UBFPartitionTool::ClearLengthWidgets()
{
	// Called on many mouse moves with nothing to clear; leaving here avoids opening a context and
	// a batch each time.
	if (LeftLengthMeasureData == nullptr && RightLengthMeasureData == nullptr)
	{
		return;
	}
	// Opens a context only if the caller has none. It is declared before the batch, so the batch
	// closes first, while the context is still active.
	std::unique_ptr<FBFEventContext> OwnContext;
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Clearing partition tool widgets");
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (LeftLengthMeasureData != nullptr)
	{
		ForgetObject(LeftLengthMeasureData);
		LeftLengthMeasureData = nullptr;
		// A typed length must go with its widget, or it would keep fixing the start of the next
		// partition.
		LeftLengthInput.bUserSet = false;
	}
	if (RightLengthMeasureData != nullptr)
	{
		ForgetObject(RightLengthMeasureData);
		RightLengthMeasureData = nullptr;
		RightLengthInput.bUserSet = false;
	}
}

void UBFPartitionTool::ClearAngleWidget()
{
	if (AngleMeasureData == nullptr)
	{
		return;
	}
	// Same order as in ClearLengthWidgets: the context has to outlive the batch.
	std::unique_ptr<FBFEventContext> OwnContext;
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Clearing partition tool widgets");
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	ForgetObject(AngleMeasureData);
	AngleMeasureData = nullptr;
}

void UBFPartitionTool::FocusShorterLength()
{
	if (!IsLive(LeftLengthMeasureData) || !IsLive(RightLengthMeasureData))
	{
		return;
	}
	const double Left = FVector2D::Distance(NodeAt(LeftLengthMeasureData, 0), NodeAt(LeftLengthMeasureData, 1));
	const double Right = FVector2D::Distance(NodeAt(RightLengthMeasureData, 0), NodeAt(RightLengthMeasureData, 1));
	if (const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager())
	{
		// Equal lengths go to the left widget; with 40 on the left and 25 on the right, the right
		// one gets the focus.
		Overlays->RequestUiFocus(Left > Right ? RightLengthMeasureData.Get() : LeftLengthMeasureData.Get());
	}
}

void UBFPartitionTool::RefreshPartition()
{
	BFTransformOperationSteps::ReturnKeyboardFocus();
	// Copies, because HandleMouseMoveTrace takes the context by reference and assigns
	// PartitionCursorContext while it runs.
	FBFCursorContext Context = PartitionCursorContext;
	const FBFAppSnapState SnapState = LastSnapState;
	HandleMouseMoveTrace(Context, SnapState);
}

// Gives null for a preview that is of another type or no longer valid, so callers need a single
// check.
UBFPolyLineData* UBFPartitionTool::GetPreviewPolyline() const
{
	UBFPolyLineData* Preview = Cast<UBFPolyLineData>(PreviewDataObject.Get());
	return IsLive(Preview) ? Preview : nullptr;
}

// The level's unfiltered query, built on first use and kept until ForgetLevelQuery; with
// bReuseSpatialQueries off it is rebuilt on every call. It is returned by value, so each caller
// adds its own filters. Without a focused level the query is empty.
FBFSpatialCacheQuery UBFPartitionTool::GetLevelQuery() const
{
	const UBFLevelData* Level = GetFocusedLevel();
	if (Level == nullptr)
	{
		return FBFSpatialCacheQuery();
	}
	if (!LevelQuery || !bReuseSpatialQueries)
	{
		// Over a rebuilt cache: the change that dropped the last query may not have reached it yet.
		LevelQuery = BFSpatialUtils::MakeSpatialQueryContext(Level, /*bTopOfLevel=*/false, /*bRebuild=*/true).OwnedBy(Level);
	}
	return *LevelQuery;
}

// True for the preview, the three widgets and whatever lies inside them, such as their nodes.
// Object must not be null; HandleChangePublished checks that first.
bool UBFPartitionTool::IsOwnGeometry(const UBFBaseDataObject* Object) const
{
	for (const UBFBaseDataObject* Own : {static_cast<const UBFBaseDataObject*>(PreviewDataObject.Get()), static_cast<const UBFBaseDataObject*>(LeftLengthMeasureData.Get()),
			 static_cast<const UBFBaseDataObject*>(RightLengthMeasureData.Get()), static_cast<const UBFBaseDataObject*>(AngleMeasureData.Get())})
	{
		if (Own != nullptr && (Object == Own || Object->IsIn(Own)))
		{
			return true;
		}
	}
	return false;
}

// Drops the cached query when a polyline or node outside the tool changes. The tool's own geometry
// moves with nearly every mouse move, and reacting to it would rebuild the spatial cache each
// time.
void UBFPartitionTool::HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags)
{
	(void)Flags;
	const bool bGeometry = Object != nullptr && (Object->IsA<UBFPolyLineData>() || Object->IsA<UBFNodeData>());
	// A widget being made is not known as the tool's own until it is made.
	if (LevelQuery && bGeometry && !bMakingWidget && !IsOwnGeometry(Object))
	{
		ForgetLevelQuery();
	}
}

void UBFPartitionTool::ForgetLevelQuery()
{
	// Both go together: the host vertices were read through this query and would be stale without
	// it.
	LevelQuery.reset();
	HostVertices.reset();
}

// A further widget member needs its property here, a place in IsOwnGeometry so its moves do not
// drop the level query, and a clearing step that EndUsingTool reaches.
IMPLEMENT_CLASS(UBFPartitionTool, "/Script/Brackenfold")
{
	Class.Interface<IBFAssemblyPlacingTool>();
	Class.Property("LeftLengthMeasureData", &ThisClass::LeftLengthMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("RightLengthMeasureData", &ThisClass::RightLengthMeasureData, CPF_Protected | CPF_Transient);
	Class.Property("AngleMeasureData", &ThisClass::AngleMeasureData, CPF_Protected | CPF_Transient);
}
