/*
 * Runs a stamp from start to placement and keeps the spatial query that its searches share. A
 * mouse move goes through UpdateStamp, which brings the cursor into the placement's local space,
 * aligns the stamp to an edge or spreads it as an array, and shows the resulting polygon as the
 * preview or as an invalid outline. EndDrag hands the preview to the owner, while BackOut and
 * EndUsingTool remove one that was not placed. Changes to foreign geometry drop the kept query;
 * array copies are listed beside it instead, so they must be made and removed through
 * MakeArrayCopy and RemoveArrayCopy.
 */
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>

void UBFStampTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "StampTool", "Stamp");
	Super::StartUsingTool(Context);
	DragPlaceable = dynamic_cast<UObject*>(GetFocusedPlaceable());
	const UBFLevelData* Level = GetFocusedLevel();
	if (Cast<UBFBuildingPlacementData>(DragPlaceable.Get()) != nullptr && Level != nullptr && Level->KeyPlan != nullptr)
	{
		// Held as a key that ResolveStampKeyPlan looks up on each use, so a key plan that leaves
		// the project while the tool runs gives null instead of a stale pointer.
		StampKeyPlanRef = FBFDataObjectKey(Level->KeyPlan.Get());
		// The footprint comes from the page: one that cannot be stamped ends the tool before it
		// makes geometry (an array cell of size zero, a box without extent).
		if (GetStampPointsFunc.IsBound() && !IsUsableFootprint(GetStampPointsFunc.Execute()))
		{
			// After the report, control falls through to BroadcastToolFinished, just as it does
			// when the owner refuses.
			BF_REPORT_FAILED_ASSERTION("Unusable stamp footprint (%zu points)", GetStampPointsFunc.Execute().size());
		}
		else if (!CanStampFunc.IsBound() || CanStampFunc.Execute(this))
		{
			if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
			{
				// EndUsingTool takes this binding off again; the paths that finish the tool at
				// once do not make it.
				Broker->OnChangePublished.AddUObject(this, &ThisClass::HandleChangePublished);
			}
			if (UBFSelectionData* Selection = GetSelectionData())
			{
				Selection->RestrictSecondaryFilterToNodes();
				Selection->bHoverSuspended = true;
			}
			ClearInferenceDisabled();
			return;
		}
	}
	BroadcastToolFinished("UBFStampTool::StartUsingTool");
}

void UBFStampTool::EndUsingTool()
{
	// The listener goes first, so the removal of the preview below no longer reaches
	// HandleChangePublished.
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->OnChangePublished.RemoveAll(this);
	}
	DropKeyPlanQuery();
	Super::EndUsingTool();
	// A preview that was never placed would stay behind as real geometry.
	if (GetPreviewPolyline() != nullptr)
	{
		RemovePreview();
	}
	// Also clears a reference that GetPreviewPolyline hides by returning null, such as one to a
	// preview already being deleted.
	SetPreviewDataObject(nullptr);
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->Overlays.ClearOverlay(EBFOverlayType::StampToolInvalid);
	}
}

void UBFStampTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	if (CanStampFunc.IsBound() && !CanStampFunc.Execute(this))
	{
		return;
	}
	Super::HandleMouseMoveTrace(Context, SnapState);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	// The base tool has already handled the move; only the stamp waits until the camera stops
	// zooming.
	if (Tools != nullptr && Tools->GetIsCameraZooming())
	{
		return;
	}
	const FBFEventContext Event("Creating and Moving Stamp From Mouse Move");
	UpdateStamp(Context, /*bForce=*/false);
}

EBFSelectionPlaneMode UBFStampTool::GetSelectionPlaneMode(bool bFocusIsLevel) const
{
	if (!bFocusIsLevel)
	{
		return EBFSelectionPlaneMode::Wysiwyg;
	}
	return IsTopOfLevel() ? EBFSelectionPlaneMode::LevelTop : EBFSelectionPlaneMode::LevelBottom;
}

void UBFStampTool::BackOut()
{
	// Size input is the inner step: the first back-out ends only that, and it takes another one to
	// remove the preview and leave the tool.
	if (CurrentStampDimensionsData != nullptr)
	{
		RollbackStampConstraints();
		return;
	}
	if (GetPreviewPolyline() != nullptr)
	{
		const FBFEventContext Event("Aborting Drag Tool");
		RemovePreview();
	}
	Super::BackOut();
}

void UBFStampTool::EndDrag()
{
	// The owner must hear of the stamp while it is still the preview, because ClearDragPreview
	// lets go of it below.
	if (UBFPolyLineData* Preview = GetPreviewPolyline(); Preview != nullptr && OnStampPlacedFunc.IsBound())
	{
		OnStampPlacedFunc.Execute(Preview, ResolveStampKeyPlan());
	}
	// With the depth at zero the undo step now belongs to a placed stamp, no longer to a preview
	// that RemovePreview might take back.
	PreviewStepDepth = 0;
	// The placed stamp is found from now on, where it was placed.
	DropKeyPlanQuery();
	ClearDragPreview();
	// Runs even when there was no preview to place, so the owner learns of every release.
	if (OnDragReleasedFunc.IsBound())
	{
		OnDragReleasedFunc.Execute(this);
	}
}

void UBFStampTool::UpdateStamp(const FBFCursorContext& Context, bool bForce)
{
	// The stamp snaps by itself: the plain point, not the snapped one.
	const FVector2D Point = Context.Point.Point2D;
	// A cursor at rest needs no new search. Changes that come from elsewhere, such as a replaced
	// footprint, have to pass bForce to be seen at the same point.
	if (!bForce && Point == CurrentWorkPlanePoint.Point2D)
	{
		return;
	}
	// Recorded before the checks below, so the latest cursor is known even when the stamp itself
	// stays put, as during size input.
	LastCursorContext = Context;
	CurrentWorkPlanePoint = Context.Point;
	CurrentScreenPosition = Context.ScreenPosition;
	IBFPlaceableData* Placeable = GetFocusedPlaceable();
	UBFLevelData* Level = GetFocusedLevel();
	if (Placeable == nullptr || Level == nullptr || (!bForce && CurrentStampDimensionsData != nullptr) || !IsUsableFootprint(GetStampPoints()))
	{
		return;
	}
	const FVector2D Local = Context.GetInLocalSpace(Placeable).Point.Point2D;
	const UBFKeyPlanData* KeyPlan = Level->KeyPlan.Get();
	const bool bHit = KeyPlan != nullptr && static_cast<const IBFSelectableData*>(KeyPlan)->ContainsPoint(Local);
	UBFPolyLineData* Preview = GetPreviewPolyline();
	// Outside the key plan the preview keeps its last place. Mode 1 goes on, since there the
	// cursor only turns the stamp about an anchor that stays where it is.
	if (!bHit && !(StampMode == 1 && Preview != nullptr))
	{
		return;
	}
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		Tools->Overlays.ClearOverlay(EBFOverlayType::StampToolArrayMarquee);
	}
	// Array dragging needs a held drag, edge mode and a preview to repeat; in all other cases the
	// single stamp is aligned afresh.
	if (!bIsDragging || StampMode != 0 || Preview == nullptr)
	{
		bArrayActive = false;
		AlignStamp(Local);
	}
	else if (!UpdateStampArray(Preview, Local))
	{
		return;
	}

	FPoints Placed;
	if (ComputeStampPolygon(Placed))
	{
		if (Tools != nullptr)
		{
			Tools->Overlays.ClearOverlay(EBFOverlayType::StampToolInvalid);
		}
		// The preview is made on the first valid position, or again after an invalid one removed
		// it, and must exist before MoveStampObject gives it its points.
		if (GetPreviewPolyline() == nullptr)
		{
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			CreateDragPreview();
		}
		MoveStampObject(Placed);
		return;
	}
	// An invalid position has no geometry at all, only an overlay. That way a release here finds
	// no preview, and EndDrag places nothing.
	if (GetPreviewPolyline() != nullptr)
	{
		RemovePreview();
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::HideInvalidLines))
	{
		return;
	}
	ReplaceOverlay(EBFOverlayType::StampToolInvalid, Placed, /*bClosed=*/true);
}

void UBFStampTool::RemovePreview()
{
	if (!RemoveStampFunc.IsBound())
	{
		DiscardUnplacedPreview();
		return;
	}
	UBFPolyLineData* Preview = GetPreviewPolyline();
	{
		// The batch covers both the owner's removal and the cleared reference, and ends before the
		// undo history is looked at.
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		if (Preview != nullptr)
		{
			RemoveStampFunc.Execute(Preview);
		}
		SetPreviewDataObject(nullptr);
	}
	// The step recorded for the preview would otherwise stay as an undo step that changes nothing.
	if (IsPreviewStepNewest())
	{
		// Popped without going to redo, so the discarded preview cannot be brought back by a redo.
		FBFProjectHistoryEntry Dropped;
		GetProjectHistory()->PopLastHistoryEntry(/*bPushToRedo=*/false, Dropped);
	}
	PreviewStepDepth = 0;
}

FBFSpatialCacheQuery UBFStampTool::GetKeyPlanQuery() const
{
	// The searches other than the placement check see the copies only through a query made anew.
	if (!CopiesBesideQuery.empty())
	{
		// Example: after an array drag made three copies, the next edge search drops the query and
		// builds one that contains them, while the placement check keeps the old query and adds
		// the live copies itself.
		DropKeyPlanQuery();
	}
	return GetKeyPlanQueryBesideCopies();
}

FBFSpatialCacheQuery UBFStampTool::GetKeyPlanQueryBesideCopies() const
{
	const UBFKeyPlanData* KeyPlan = ResolveStampKeyPlan();
	if (KeyPlan == nullptr)
	{
		return FBFSpatialCacheQuery();
	}
	if (!bReuseSpatialQueries)
	{
		DropKeyPlanQuery();
	}
	if (!KeyPlanQuery)
	{
		// Over a rebuilt cache: the change that dropped the last query may not have reached it yet.
		KeyPlanQuery = BFSpatialUtils::MakeSpatialQueryContext(KeyPlan, /*bTopOfLevel=*/false, /*bRebuild=*/true);
	}
	// The preview is excluded from the returned query, not from the kept one, so the kept one
	// stays usable when the preview is replaced.
	return PreviewDataObject != nullptr ? KeyPlanQuery->ExcludingObject(FBFDataObjectKey(PreviewDataObject.Get())) : *KeyPlanQuery;
}

// The copy lists describe what the kept query does not know, so they have to be emptied together
// with it; left behind, they would make GetKeyPlanQuery drop each new query too.
void UBFStampTool::DropKeyPlanQuery() const
{
	KeyPlanQuery.reset();
	CopiesBesideQuery.clear();
	CopyIdsBesideQuery.clear();
}

// Own geometry is the preview, a live copy, or anything inside one of them, such as its nodes.
// Object must not be null.
bool UBFStampTool::IsOwnGeometry(const UBFBaseDataObject* Object) const
{
	const UBFBaseDataObject* Preview = PreviewDataObject.Get();
	if (Preview != nullptr && (Object == Preview || Object->IsIn(Preview)))
	{
		return true;
	}
	return std::any_of(CopiesBesideQuery.begin(), CopiesBesideQuery.end(), [Object](const TWeakObjectPtr<UBFPolyLineData>& Copy) {
		const UBFPolyLineData* Live = Copy.Get();
		return Live != nullptr && (Object == Live || Object->IsIn(Live));
	});
}

bool UBFStampTool::IsCopyBesideQuery(const FGuid& Id) const
{
	// Compared by id, so that a removed copy is still recognised when its weak pointer has gone
	// null.
	return std::find(CopyIdsBesideQuery.begin(), CopyIdsBesideQuery.end(), Id) != CopyIdsBesideQuery.end();
}

void UBFStampTool::HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags)
{
	(void)Flags;
	const bool bGeometry = Object != nullptr && (Object->IsA<UBFPolyLineData>() || Object->IsA<UBFNodeData>());
	// Without a kept query there is nothing to go stale, so the change need not be remembered
	// either.
	if (!KeyPlanQuery || !bGeometry)
	{
		return;
	}
	// Changes heard now cannot be told apart yet: the owner's callback has not returned the copy,
	// so its own nodes would look foreign. SettleCopyChanges sorts them afterwards.
	if (bChangingCopy)
	{
		// A copy being made is not known until it is made.
		ChangesWhileCopying.emplace_back(Object);
		return;
	}
	if (!IsOwnGeometry(Object))
	{
		DropKeyPlanQuery();
	}
}

UBFPolyLineData* UBFStampTool::MakeArrayCopy(const FPoints& Points, UBFKeyPlanData* KeyPlan)
{
	// The flag must span exactly the owner's call. Left set, it would queue later foreign changes
	// and leave the query stale.
	bChangingCopy = true;
	UBFPolyLineData* Copy = CreateStampFunc.Execute(Points, KeyPlan);
	bChangingCopy = false;
	SettleCopyChanges(Copy);
	return Copy;
}

void UBFStampTool::RemoveArrayCopy(UBFPolyLineData* Copy)
{
	if (!RemoveStampFunc.IsBound())
	{
		return;
	}
	bChangingCopy = true;
	RemoveStampFunc.Execute(Copy);
	bChangingCopy = false;
	SettleCopyChanges(Copy);
}

void UBFStampTool::SettleCopyChanges(UBFPolyLineData* Copy)
{
	// Listed once per kept query: a copy made and then removed under the same query already has
	// its id here. The listing must come before the loop, because IsOwnGeometry relies on it.
	if (KeyPlanQuery && Copy != nullptr && !IsCopyBesideQuery(Copy->GetObjectId()))
	{
		CopiesBesideQuery.emplace_back(Copy);
		CopyIdsBesideQuery.push_back(Copy->GetObjectId());
	}
	// Moved into a local list first, so the member starts empty for the next copy.
	std::vector<TWeakObjectPtr<UBFBaseDataObject>> Changes = std::move(ChangesWhileCopying);
	ChangesWhileCopying.clear();
	for (const TWeakObjectPtr<UBFBaseDataObject>& Changed : Changes)
	{
		// An object that is gone can no longer be shown to belong to a copy, so it counts as
		// foreign. The first foreign change drops the query, and the rest then have no effect.
		if (KeyPlanQuery && (Changed.Get() == nullptr || !IsOwnGeometry(Changed.Get())))
		{
			DropKeyPlanQuery();
		}
	}
}

UBFKeyPlanData* UBFStampTool::ResolveStampKeyPlan() const
{
	if (!StampKeyPlanRef.IsValid())
	{
		return nullptr;
	}
	return Cast<UBFKeyPlanData>(BFDataUtils::FindObjectByGuid(GetProjectData(), StampKeyPlanRef.GetId(), UBFKeyPlanData::StaticClass()));
}

UBFPolyLineData* UBFStampTool::GetPreviewPolyline() const
{
	UBFPolyLineData* Preview = Cast<UBFPolyLineData>(PreviewDataObject.Get());
	// A preview that is being deleted counts as none, which keeps callers from moving it or
	// removing it twice.
	return Preview != nullptr && IsValid(Preview) && !Preview->IsBeingDeleted() ? Preview : nullptr;
}

// Example: (0,0), (4,0), (8,0) has three points but a box of 8 by 0, so it is refused; adding
// (8,3) makes the box 8 by 3 and it passes.
bool UBFStampTool::IsUsableFootprint(const FPoints& Points)
{
	if (Points.size() < 3)
	{
		return false;
	}
	FVector2D Min = Points.front();
	FVector2D Max = Points.front();
	for (const FVector2D& Point : Points)
	{
		// Checked before the minimum and maximum, since a NaN can get lost in those comparisons
		// and leave a box that looks usable.
		if (!std::isfinite(Point.X) || !std::isfinite(Point.Y))
		{
			return false;
		}
		Min = FVector2D(std::min(Min.X, Point.X), std::min(Min.Y, Point.Y));
		Max = FVector2D(std::max(Max.X, Point.X), std::max(Max.Y, Point.Y));
	}
	const FVector2D Extent = Max - Min;
	return Extent.X > 0.0 && Extent.Y > 0.0 && Extent.X <= MaxFootprintExtent && Extent.Y <= MaxFootprintExtent;
}

UBFStampTool::FPoints UBFStampTool::GetStampPoints() const
{
	// Unbound gives no points, which IsUsableFootprint refuses, so UpdateStamp then leaves the
	// stamp alone.
	return GetStampPointsFunc.IsBound() ? GetStampPointsFunc.Execute() : FPoints();
}

EBFPolylineAttributes UBFStampTool::GetCollisionAttributes() const
{
	return GetCollisionAttributesFunc.IsBound() ? GetCollisionAttributesFunc.Execute() : EBFPolylineAttributes::Unset;
}

bool UBFStampTool::IsTopOfLevel() const { return EnumHasAnyFlags(GetCollisionAttributes(), EBFPolylineAttributes::TopOfLevel); }

IMPLEMENT_CLASS(UBFStampTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("PreviousStampPositions", &ThisClass::PreviousStampPositions, CPF_Protected);
	Class.Property("CurrentStampDimensionsData", &ThisClass::CurrentStampDimensionsData, CPF_Protected);
}
