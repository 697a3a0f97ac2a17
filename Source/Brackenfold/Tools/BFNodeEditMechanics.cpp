/*
 * Turns the stored cursor context into an edit target, a preview and two length measures, and
 * hands commits to the tool through Actions. A trace resolves the target, then draws an insert
 * point with measures, asks the tool for a node preview, or clears the measures. Prev and Next
 * share one layout that the typing, commit and snapping code relies on: their free ends, node 1 of
 * Prev and node 0 of Next, start out together at the preview point. While a length is being typed,
 * traces leave the preview alone, so that flag has to drop before the preview is replayed.
 */
#include "Source/Brackenfold/Tools/BFNodeEditMechanics.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFHoverTrace.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <cmath>
#include <memory>

namespace
{
// Single precision's 1e-8.
constexpr double SmallSquaredLength = 9.99999993922529e-9;

// Null when the key's main object is no polyline. ResolveEditTarget filters such keys out before
// its lambdas dereference the result.
UBFPolyLineData* KeyPolyline(const FBFSelectionKey& Key) { return Cast<UBFPolyLineData>(Key.MainObject.Get()); }

// The second index tells the kinds apart: (3, -1) is a node, (3, 4) a segment, and (-1, -1) is
// neither.
bool IsNodeKey(const FBFSelectionKey& Key) { return Key.SubObjIndex1 != -1 && Key.SubObjIndex2 == -1; }
bool IsSegmentKey(const FBFSelectionKey& Key) { return Key.SubObjIndex1 != -1 && Key.SubObjIndex2 != -1; }

// Objects and indices agree; kind and parents are not compared.
bool IsSameKey(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	return A.MainObject == B.MainObject && A.SubObject1 == B.SubObject1 && A.SubObject2 == B.SubObject2 && A.SubObjIndex1 == B.SubObjIndex1
		&& A.SubObjIndex2 == B.SubObjIndex2;
}

FVector2D NodeAt(const UBFPolyLineData* Polyline, size_t Index)
{
	// A missing polyline or node reads as (0, 0), which is also a valid position, so the callers
	// check HasTwoNodes first.
	const bool bPresent = Polyline != nullptr && Index < Polyline->GetNodes().size() && Polyline->GetNodes()[Index] != nullptr;
	return bPresent ? Polyline->GetNodes()[Index]->GetNodeCoords() : FVector2D(0.0, 0.0);
}

void SetNode(const UBFPolyLineData* Polyline, size_t Index, const FVector2D& Point)
{
	// Doing nothing for a missing polyline or node lets UpdateLengthMeasures run even when only
	// one measure could be made.
	if (Polyline != nullptr && Index < Polyline->GetNodes().size() && Polyline->GetNodes()[Index] != nullptr)
	{
		Polyline->GetNodes()[Index]->SetNodeCoords(Point);
	}
}

FVector2D UnitOrZero(const FVector2D& Vector)
{
	// The limit applies to the squared length, so vectors of about 0.0001 or shorter give zero
	// instead of a division by almost nothing.
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > SmallSquaredLength ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}

bool HasTwoNodes(const UBFPolyLineData* Measure) { return Measure != nullptr && IsValid(Measure) && Measure->NumNodes() == 2; }

float TypedDistance(const UBFPolyLineData* Measure)
{
	// Without a length measure role the distance is 0, which puts the free end on the fixed one.
	const auto* Role = Measure != nullptr ? Cast<UBFLengthMeasurePolylineRole>(Measure->GetRoleComponent()) : nullptr;
	return Role != nullptr ? Role->Distance : 0.0f;
}

int32 TopOfLevelFlags(const UBFPolyLineData* Polyline)
{
	// The flag makes the overlay manager add the level's height, so the preview point appears at
	// the top of the level.
	const bool bTop = Polyline != nullptr && EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::TopOfLevel);
	return bTop ? FBFOverlayDrawingManager::TopOfLevelFlag : 0;
}

// The measure label had the keyboard.
void ReturnKeyboardFocus()
{
	const UGameViewportClient* Viewport = GEngine != nullptr ? GEngine->GameViewport.Get() : nullptr;
	if (Viewport != nullptr && Viewport->GetGameViewportWidget() != nullptr)
	{
		FSlateApplication::Get().SetUserFocus(0, Viewport->GetGameViewportWidget());
	}
}
}

// Prev and Next are bound to the caller's own pointers: creating or clearing a measure here
// changes them there too. The variant row is also held by reference, so it has to outlive this
// object, as do the tool and the actions.
FBFNodeEditMechanics::FBFNodeEditMechanics(UBFTool& InTool, IBFNodeEditActions& InActions, const FBFNodeEditVariant& InVariant,
	TObjectPtr<UBFPolyLineData>& InPrev, TObjectPtr<UBFPolyLineData>& InNext)
	: Variant(InVariant), Tool(InTool), Actions(InActions), Prev(InPrev), Next(InNext)
{
}

FText FBFNodeEditMechanics::GetDisplayName() const { return FText::FromLocalized("Brackenfold", Variant.DisplayKey, Variant.DisplayText); }

void FBFNodeEditMechanics::Start(const FBFCursorContext& Context)
{
	EditCursorContext = Context;
	if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
	{
		Tools->SnappableFilters.AllowedKinds.Empty();
	}
	if (UBFSelectionData* Selection = Tool.GetSelectionData())
	{
		Selection->ClearAllIgnoredObjects();
		Selection->RestrictToEndPoints();
		Selection->RestrictSecondaryFilterToNodes();
	}
	// Resting on a node or a midpoint makes inference points.
	Tool.ClearInferenceDisabled();
}

void FBFNodeEditMechanics::End()
{
	ClearLengthMeasureData();
	if (UBFSelectionData* Selection = Tool.GetSelectionData())
	{
		Selection->ClearAllIgnoredObjects();
	}
	if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
	{
		Tools->SnappableFilters.AllowedKinds.Empty();
		Tools->Overlays.ClearOverlay(EBFOverlayType::PointEditToolPreview);
	}
}

void FBFNodeEditMechanics::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	UBFToolsManagerComponent* Tools = Tool.GetToolsManager();
	const auto IsZooming = [Tools]() { return Tools != nullptr && Tools->GetIsCameraZooming(); };
	// Whichever check applies, zooming leaves the preview and EditCursorContext as they were. They
	// differ in that the later check has already stored the snap state and run the base trace.
	if (Variant.bZoomCheckFirst && IsZooming())
	{
		return;
	}
	// Stored ahead of the typing check, so the replay after typing uses the latest snap state
	// together with the cursor context from before typing.
	EditSnapState = SnapState;
	if (bLengthInputActive)
	{
		return;
	}
	// The qualified name calls the base version directly. A plain virtual call would go to the
	// tool's override, which could lead straight back here.
	Tool.UBFTool::HandleMouseMoveTrace(Context, SnapState);
	if (!Variant.bZoomCheckFirst && IsZooming())
	{
		return;
	}
	const FBFPointEditTarget Target = ResolveEditTarget();
	const FBFEventContext EventContext(Variant.PreviewContextName);
	EditCursorContext = Context;
	PreviewPoint = BFPlacementUtils::CanvasToPlacement(Target.Key.ParentHierarchy, Context.GetEffectivePoint().Point2D);
	// Adding a point appends to the overlay, so without this clearing each move over a segment
	// would leave another point behind.
	if (Tools != nullptr)
	{
		Tools->Overlays.ClearOverlay(EBFOverlayType::PointEditToolPreview);
	}
	switch (Target.Action)
	{
	case EBFPointEditAction::AtSegment:
		ShowInsertPreview(Target.Key);
		break;
	case EBFPointEditAction::AtNode:
		Actions.ShowNodePreview(Target.Key);
		// A node has no two halves to measure, so measures left from a segment go.
		ClearLengthMeasureData();
		break;
	case EBFPointEditAction::None:
		ClearLengthMeasureData();
		break;
	}
}

FBFPointEditTarget FBFNodeEditMechanics::ResolveEditTarget() const
{
	const UBFSelectionData* Selection = Tool.GetSelectionData();
	if (Selection == nullptr)
	{
		return {};
	}
	const auto ForNode = [this](const FBFSelectionKey& Key) {
		const bool bAllowed = !Variant.bNodeAsksRole || KeyPolyline(Key)->CanRemoveNode(Key);
		return FBFPointEditTarget{bAllowed ? EBFPointEditAction::AtNode : EBFPointEditAction::None, Key};
	};
	const auto ForSegment = [](const FBFSelectionKey& Key) {
		return FBFPointEditTarget{KeyPolyline(Key)->CanInsertNode(Key) ? EBFPointEditAction::AtSegment : EBFPointEditAction::None, Key};
	};
	FBFSelectionKey Hovered;
	// A hovered key for the polyline as a whole has index -1 and does not decide; the keys near
	// the cursor are tried instead.
	if (Selection->GetFirstHoveredKey(Hovered) && KeyPolyline(Hovered) != nullptr && Hovered.SubObjIndex1 != -1)
	{
		// The hovered key decides, also when it allows nothing.
		return IsNodeKey(Hovered) ? ForNode(Hovered) : ForSegment(Hovered);
	}
	std::vector<FBFSelectionKey> Near;
	Selection->GetKeysNearCursor(Tool.GetProjectData(), EditCursorContext, EditSnapState, /*PixelRadius=*/1.0f, Near);
	std::erase_if(Near, [](const FBFSelectionKey& Key) { return KeyPolyline(Key) == nullptr; });
	for (const FBFSelectionKey& Key : Near)
	{
		// The first node found ends the search even if its role refuses. The result is then None,
		// and a segment close by is not offered in its place.
		if (IsNodeKey(Key))
		{
			return ForNode(Key);
		}
	}
	for (const FBFSelectionKey& Key : Near)
	{
		if (IsSegmentKey(Key))
		{
			return ForSegment(Key);
		}
	}
	return {};
}

FVector2D FBFNodeEditMechanics::GetPointInKeySpace(const FBFSelectionKey& Key, const FBFCursorContext& Context) const
{
	FVector2D Point = Context.GetEffectivePoint().Point2D;
	// On a wall's face the node goes where the cursor's ray meets that face, not where it meets
	// the work plane behind it.
	if (Key.KeyType == EBFSelectionKeyType::WallFace)
	{
		const FBFHoverTrace Trace{Context.RayOrigin, Context.RayDirection, Context.Point.Plane};
		// If the ray gives no face plane, the effective point on the work plane stays in use.
		if (const std::optional<FPlane> Face = BFEdgeUtils::GetEdgeHitPlaneSimple(Trace, Key))
		{
			FBFCursorContext OnFace = Context.GetProjectedOntoPlane(*Face);
			if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
			{
				// The projected context lies on another plane, so snapping is evaluated for it
				// before its effective point is read.
				OnFace.EvaluateSnapping(*Tools);
			}
			Point = OnFace.GetEffectivePoint().Point2D;
		}
	}
	// Node coordinates are in placement space and the cursor is in canvas space, so the conversion
	// comes last, after projection and snapping.
	return BFPlacementUtils::CanvasToPlacement(Key.ParentHierarchy, Point);
}

void FBFNodeEditMechanics::ShowInsertPreview(const FBFSelectionKey& Key)
{
	const FVector2D Point = GetPointInKeySpace(Key, EditCursorContext);
	if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
	{
		Tools->Overlays.AddHierarchyPoint(EBFOverlayType::PointEditToolPreview, Key.ParentHierarchy, Point, TopOfLevelFlags(KeyPolyline(Key)));
	}
	// Another segment gets fresh measures. The old ones go and the new ones come in one batch, so
	// the change broker takes one look at the project for both.
	const FBFChangeBrokerBatchScope Batch(Tool.GetChangeBroker());
	if (!LastPreviewKey.has_value() || !IsSameKey(*LastPreviewKey, Key))
	{
		ClearLengthMeasureData();
	}
	// Stored after the clearing, which empties it. The other way round, the next move over the
	// same segment would look like a new segment and rebuild the measures.
	LastPreviewKey = Key;
	if (Prev != nullptr && Next != nullptr)
	{
		UpdateLengthMeasures(Key, Point);
	}
	else
	{
		CreateLengthMeasures(Key);
	}
}

void FBFNodeEditMechanics::CreateLengthMeasures(const FBFSelectionKey& Key)
{
	const float Elevation = GetElevation(Key);
	const auto Create = [this, Elevation](TObjectPtr<UBFPolyLineData>& Measure, const char* Name, void (FBFNodeEditMechanics::*OnTyped)()) {
		// Only an empty slot is filled. If an earlier attempt made just one measure, that one is
		// kept and the other is tried again.
		if (Measure != nullptr)
		{
			return;
		}
		Measure = Tool.CreateAnnotationPolyline(
			Tool.GetAnnotationOuter(), UBFLengthMeasurePolylineRole::StaticClass(), Name,
			[Elevation](UBFPolyLineData* Created) {
				if (UBFPolylineRole* Role = Created->GetRoleComponent())
				{
					Role->ZHeight = Elevation;
				}
			},
			/*bIgnored=*/true);
		if (Measure == nullptr)
		{
			return;
		}
		if (const std::shared_ptr<FBFOverlayManager> Overlays = BFInitializedSingleton<FBFOverlayManager>::Pin())
		{
			// The callback holds this as a raw pointer, so it relies on this object being alive
			// when a length is typed.
			Overlays->AddOverlaysForPolyline(Measure, &Tool, [this, OnTyped]() { (this->*OnTyped)(); });
		}
	};
	Create(Prev, Variant.PrevMeasureName, &FBFNodeEditMechanics::OnPrevLengthTyped);
	Create(Next, Variant.NextMeasureName, &FBFNodeEditMechanics::OnNextLengthTyped);
	// Gives new measures their coordinates at once, without waiting for the next cursor move.
	UpdateLengthMeasures(Key, GetPointInKeySpace(Key, EditCursorContext));
}

void FBFNodeEditMechanics::UpdateLengthMeasures(const FBFSelectionKey& Key, const FVector2D& Point)
{
	const float Elevation = GetElevation(Key);
	const FBFChangeBrokerBatchScope Batch(Tool.GetChangeBroker());
	for (const UBFPolyLineData* Measure : {Prev.Get(), Next.Get()})
	{
		if (Measure != nullptr && Measure->GetRoleComponent() != nullptr)
		{
			Measure->GetRoleComponent()->ZHeight = Elevation;
		}
	}
	// With a segment from (0, 0) to (100, 0) and the cursor at (30, 10), Prev runs (0, 0) to (30,
	// 10) and Next (30, 10) to (100, 0). A missing end node falls back to the cursor point, giving
	// a measure of length 0.
	const UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1.Get());
	const UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2.Get());
	SetNode(Prev, 0, First != nullptr ? First->GetNodeCoords() : Point);
	SetNode(Prev, 1, Point);
	SetNode(Next, 0, Point);
	SetNode(Next, 1, Second != nullptr ? Second->GetNodeCoords() : Point);
}

void FBFNodeEditMechanics::OnPrevLengthTyped()
{
	if (!HasTwoNodes(Prev))
	{
		return;
	}
	const FVector2D A = NodeAt(Prev, 0);
	// Keeps the direction and replaces the length: from (0, 0) towards (30, 0), a typed 50 puts
	// the free end at (50, 0). Next does not follow. If both ends coincide there is no direction,
	// and the free end stays on the fixed one.
	SetNode(Prev, 1, A + UnitOrZero(NodeAt(Prev, 1) - A) * static_cast<double>(TypedDistance(Prev)));
	TypedMeasure = Prev.Get();
}

void FBFNodeEditMechanics::OnNextLengthTyped()
{
	if (!HasTwoNodes(Next))
	{
		return;
	}
	const FVector2D B = NodeAt(Next, 1);
	// Measured back from the segment's second end: with B at (100, 0) and the free end at (30, 0),
	// a typed 20 gives (80, 0).
	SetNode(Next, 0, B + UnitOrZero(NodeAt(Next, 0) - B) * static_cast<double>(TypedDistance(Next)));
	TypedMeasure = Next.Get();
}

UBFPolyLineData* FBFNodeEditMechanics::GetShorterLengthMeasure() const
{
	if (!HasTwoNodes(Prev) || !HasTwoNodes(Next))
	{
		return nullptr;
	}
	// Compared in single precision, so lengths that differ only beyond it count as a tie and Prev
	// wins.
	const float PrevLength = static_cast<float>(FVector2D::Distance(NodeAt(Prev, 0), NodeAt(Prev, 1)));
	const float NextLength = static_cast<float>(FVector2D::Distance(NodeAt(Next, 0), NodeAt(Next, 1)));
	return NextLength < PrevLength ? Next.Get() : Prev.Get();
}

void FBFNodeEditMechanics::CommitEdit()
{
	// Resolved afresh from the stored context and snap state, not taken from the last preview; a
	// target that allows nothing commits nothing.
	const FBFPointEditTarget Target = ResolveEditTarget();
	if (Target.Action != EBFPointEditAction::None)
	{
		Actions.CommitTarget(Target, GetPointInKeySpace(Target.Key, EditCursorContext));
	}
}

void FBFNodeEditMechanics::CommitTypedLength()
{
	ReturnKeyboardFocus();
	UBFPolyLineData* Typed = TypedMeasure.Get();
	// On a segment of 100 with the cursor at 30, typing 80 into Prev leaves Next at 70. The
	// shorter measure would then be Next and commit the old point at 30, so the typed one goes
	// first, provided it is still a current measure.
	UBFPolyLineData* Measure = HasTwoNodes(Typed) && (Typed == Prev || Typed == Next) ? Typed : GetShorterLengthMeasure();
	if (Measure != nullptr)
	{
		// The free end: where the measure meets the preview point.
		Actions.CommitTypedPoint(Measure == Prev ? NodeAt(Measure, 1) : NodeAt(Measure, 0));
	}
	// Has to be cleared before the replay, because the trace returns early while it is set.
	bLengthInputActive = false;
	ReplayPreview();
}

void FBFNodeEditMechanics::ToggleLengthInput()
{
	if (ResolveEditTarget().Action != EBFPointEditAction::AtSegment)
	{
		return;
	}
	if (bLengthInputActive)
	{
		bLengthInputActive = false;
		ReplayPreview();
		return;
	}
	// Without a measure the flag stays off; otherwise cursor moves would be ignored with no label
	// to type into.
	if (UBFPolyLineData* Measure = GetShorterLengthMeasure())
	{
		bLengthInputActive = true;
		if (const std::shared_ptr<FBFOverlayManager> Overlays = BFInitializedSingleton<FBFOverlayManager>::Pin())
		{
			Overlays->RequestUiFocus(Measure);
		}
	}
}

std::optional<FBFSnapOrigin> FBFNodeEditMechanics::GetPlanePointOverride() const
{
	const UBFPolyLineData* Measure = GetShorterLengthMeasure();
	if (Measure == nullptr || !LastPreviewKey.has_value())
	{
		return std::nullopt;
	}
	// The fixed end of the shorter half of the segment.
	const FVector2D A = NodeAt(Measure, 0);
	const FVector2D B = NodeAt(Measure, 1);
	// The end farther from the preview point is the fixed one, which spares asking which measure
	// this is. With the preview at (30, 0), Prev from (0, 0) gives A, while a shorter Next ending
	// at (40, 0) gives B.
	const FVector2D Fixed = FVector2D::DistSquared(A, PreviewPoint) > FVector2D::DistSquared(B, PreviewPoint) ? A : B;
	FBFSnapOrigin Origin;
	Origin.Point = FBFPlanePoint(BFPlacementUtils::PlacementToCanvas(LastPreviewKey->ParentHierarchy, Fixed), EditCursorContext.Point.Plane);
	Origin.bAlwaysLengthSnap = true;
	return Origin;
}

void FBFNodeEditMechanics::ClearLengthMeasureData()
{
	std::unique_ptr<FBFEventContext> OwnContext;
	// A trace already has an event context open, but other callers may not. One made here lasts
	// until the function returns and so covers the changes below.
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Clearing point edit length measure data");
	}
	if (Prev != nullptr || Next != nullptr)
	{
		const FBFChangeBrokerBatchScope Batch(Tool.GetChangeBroker());
		// Both objects are forgotten while the pointers still name them; after that the tool's own
		// pointers become null.
		Tool.ForgetObject(Prev);
		Tool.ForgetObject(Next);
		Prev = nullptr;
		Next = nullptr;
	}
	TypedMeasure.Reset();
	// With no last key, the next segment counts as new and GetPlanePointOverride offers no origin.
	LastPreviewKey.reset();
}

void FBFNodeEditMechanics::ReplayPreview()
{
	// Works on copies because the trace takes the context by reference and writes both stored
	// members while it runs.
	FBFCursorContext Context = EditCursorContext;
	const FBFAppSnapState SnapState = EditSnapState;
	HandleMouseMoveTrace(Context, SnapState);
}

float FBFNodeEditMechanics::GetElevation(const FBFSelectionKey& Key) const
{
	return BFPlacementUtils::GetKeyElevation(Key.ParentHierarchy, Tool.GetDesignCanvas());
}
