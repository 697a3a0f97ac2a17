// What selection, hit tests and moves ask of a key plan, and its restore.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"

namespace
{
// Whether the chain's focused entries include a level.
bool FocusesALevel(const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	for (const UBFBaseDataObject* Focusable : FocusChain.GetFocusables(Project))
	{
		if (Cast<UBFLevelData>(Focusable) != nullptr)
		{
			return true;
		}
	}
	return false;
}

// A cast of null gives null, so a missing boundary adds no keys, and neither does an object that
// cannot be selected.
void GatherFrom(UObject* Object, TSet<FBFSelectionKey>& OutKeys, const FBFFocusChain& FocusChain)
{
	if (IBFSelectableData* Selectable = Cast<IBFSelectableData>(Object))
	{
		Selectable->GatherSelectionCandidates(OutKeys, FocusChain);
	}
}
}

bool UBFKeyPlanData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	// A key plan from a document stub may lack its boundary polyline: it then has no keys of its own.
	TSet<FBFSelectionKey> Keys;
	GatherFrom(GetBoundaryPolyline(), Keys, FocusChain);
	// The boundary is asked whatever the focus; the spatial polylines, spaces and deck regions
	// offer their keys only while a level is in the focus chain.
	if (FocusesALevel(FocusChain, GetProjectData(/*bThroughDataOwner=*/false)))
	{
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFSpatialPolylineRole::StaticClass()))
		{
			GatherFrom(Item.Get(), Keys, FocusChain);
		}
		for (const TObjectPtr<UBFSpaceData>& Space : Spaces)
		{
			GatherFrom(Space.Get(), Keys, FocusChain);
		}
		for (const TObjectPtr<UBFDeckRegion>& DeckRegion : DeckRegions)
		{
			GatherFrom(DeckRegion.Get(), Keys, FocusChain);
		}
	}
	// Works on a copy of each key, since an element of a set must not change in place. The key
	// plan goes to the end of the chain: a key that comes with parents {A} leaves with {A, this
	// key plan}.
	for (FBFSelectionKey Key : Keys)
	{
		Key.ParentHierarchy.emplace_back(this);
		OutCandidates.Add(std::move(Key));
	}
	// Counts only the keys found here, so candidates that the caller's set already held do not
	// make the answer true.
	return Keys.Num() > 0;
}

bool UBFKeyPlanData::ContainsPoint(const FVector2D& Point) const
{
	const UBFPolyLineData* Boundary = GetBoundaryPolyline();
	return Boundary != nullptr && Boundary->ContainsPoint(Point);
}

bool UBFKeyPlanData::IsPointNear(const FVector2D& Point, float Distance) const
{
	const UBFPolyLineData* Boundary = GetBoundaryPolyline();
	return Boundary != nullptr && Boundary->IsPointNear(Point, Distance);
}

bool UBFKeyPlanData::HitTestPoint(const FVector2D& Point, float Distance) const
{
	const UBFPolyLineData* Boundary = GetBoundaryPolyline();
	return Boundary != nullptr && Boundary->HitTestPoint(Point, Distance);
}

bool UBFKeyPlanData::OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset)
{
	bool bMoved = false;
	// Walks a copy, so the loop holds even if a move changes the caller's list.
	for (const FBFSelectionKey& Key : std::vector(Keys))
	{
		UBFBaseDataObject* Target = Key.SubObject1.Get();
		if (!IsValid(Target) || Target->HasAnyFlags(RF_BeginDestroyed))
		{
			continue;
		}
		if (IBFMoveableData* Moveable = Cast<IBFMoveableData>(Target))
		{
			// The move stands left of the || on purpose: with bMoved first, the short circuit
			// would skip the remaining targets after the first success.
			bMoved = Moveable->OffsetObjectPosition(Keys, Offset) || bMoved;
		}
	}
	return bMoved;
}

// Registers the key plan, restores and rebinds its children, and only then runs the pipelines, so
// that these work on restored data. A null project leaves everything as it is.
void UBFKeyPlanData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Project->EnsureObjectRegistered(this);
	// The loops walk copies because the deletion handlers bound here erase from the same lists,
	// which would invalidate a running iteration.
	for (UBFSpaceData* Space : std::vector<TObjectPtr<UBFSpaceData>>(Spaces))
	{
		Space->RestoreAfterHistoryStep(Project);
		BindSpaceEvents(Space);
	}
	for (UBFDeckRegion* DeckRegion : std::vector<TObjectPtr<UBFDeckRegion>>(DeckRegions))
	{
		DeckRegion->RestoreAfterHistoryStep(Project);
		BindDeckRegionEvents(DeckRegion);
	}
	for (const TObjectPtr<UBFBaseDataObject>& Item : std::vector(KeyplanItems.GetAllItems()))
	{
		if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get()))
		{
			Polyline->RestoreAfterHistoryStep(Project);
			BindPolylineEvents(Polyline);
		}
	}
	RestorePipelines();
	if (UnderlayImageData != nullptr)
	{
		UnderlayImageData->RestoreAfterHistoryStep(Project);
	}
	// The recalculation events are bound again last; RestorePipelines does not depend on them.
	BindDataEvents(Project);
}
