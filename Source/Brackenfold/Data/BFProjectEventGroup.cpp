/*
 * Follows whichever design option is the focus root and turns changes on its canvas into
 * project-wide broadcasts. HandleProjectDataChanged hooks the focus manager and feeds the current
 * root to HandleRootFocusChanged, which binds the canvas and its building placements. Their
 * changes all arrive at HandlePlaceableChanged, where the shared PendingNotification handle folds
 * a burst into one broadcast. Every binding is removed before it is added, so these steps can be
 * repeated without doubling a notice.
 */
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"

#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

UBFProjectEventGroup::UBFProjectEventGroup()
{
	OnDesignOptionsChanged.SetName("UBFProjectEventGroup::OnDesignOptionsChanged");
	OnBuildingsChanged.SetName("UBFProjectEventGroup::OnBuildingsChanged");
	OnLevelsChanged.SetName("UBFProjectEventGroup::OnLevelsChanged");
	OnRootFocusChanged.SetName("UBFProjectEventGroup::OnRootFocusChanged");
	OnKeyplansChanged.SetName("UBFProjectEventGroup::OnKeyplansChanged");
}

void UBFProjectEventGroup::HandleProjectDataChanged(UBFProjectData* NewProject, UBFProjectData* PreviousProject)
{
	(void)NewProject;
	(void)PreviousProject;
	// The arguments are not used: the project is read from the owning data owner, so what counts
	// is its state at the time of the call.
	const UBFDataOwner* DataOwner = GetTypedOuter<UBFDataOwner>();
	UBFProjectData* Project = DataOwner != nullptr ? DataOwner->ProjectData.Get() : nullptr;
	if (Project == nullptr)
	{
		return;
	}
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(DataOwner);
	if (FocusManager == nullptr)
	{
		return;
	}
	FocusManager->OnFocusRootChanged.RemoveAll(this);
	FocusManager->OnFocusRootChanged.AddUObject(this, &ThisClass::HandleRootFocusChanged);
	// The event reports later changes only, so the root that is already in focus is handled by a
	// direct call.
	HandleRootFocusChanged(FocusManager->GetFocusChain(Project).GetRootFocus(Project));
}

void UBFProjectEventGroup::HandleRootFocusChanged(UBFFocusableDataObject* NewRoot)
{
	// A root that is not a design option gives null here. WatchedDesignOption is then cleared and
	// no canvas is bound, but the root change is still broadcast.
	UBFTopLevelDesignOptionData* Option = Cast<UBFTopLevelDesignOptionData>(NewRoot);
	WatchedDesignOption = Option;
	if (UBFDesignCanvas* Canvas = Option != nullptr ? Option->Canvas.Get() : nullptr)
	{
		Canvas->OnPlaceableDataAdded.RemoveAll(this);
		// Only an added building placement is watched and reported; the removal handler below
		// reports an object of any kind.
		Canvas->OnPlaceableDataAdded.AddWeakLambda(this, [this](TScriptInterface<IBFPlaceableData> Added) {
			if (UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Added.GetObject()))
			{
				WatchPlacement(Placement);
				HandlePlaceableChanged(Added);
			}
		});
		Canvas->OnPlaceableDataRemoved.RemoveAll(this);
		Canvas->OnPlaceableDataRemoved.AddWeakLambda(
			this, [this](TScriptInterface<IBFPlaceableData> Removed) { HandlePlaceableChanged(Removed); });
		// Placements already on the canvas were added before this binding and would otherwise go
		// unwatched.
		for (UBFBuildingPlacementData* Placement : Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			WatchPlacement(Placement);
		}
	}
	OnRootFocusChanged.Broadcast("UBFProjectEventGroup::HandleRootFocusChanged::OnRootFocusChanged");
}

void UBFProjectEventGroup::WatchPlacement(UBFBuildingPlacementData* Placement)
{
	Placement->OnPlaceableChanged.RemoveAll(this);
	Placement->OnPlaceableChanged.AddUObject(this, &ThisClass::HandlePlaceableChanged);
}

void UBFProjectEventGroup::HandlePlaceableChanged(TScriptInterface<IBFPlaceableData> Placeable)
{
	(void)Placeable;
	// A valid handle means that a broadcast is scheduled or running now.
	if (PendingNotification.IsValid())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		// No world means no timer, so the listeners are called before this returns.
		BroadcastPlaceableChanges();
		return;
	}
	// The weak lambda does nothing if the group is gone by the next tick.
	PendingNotification =
		World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateWeakLambda(this, [this]() { BroadcastPlaceableChanges(); }));
}

void UBFProjectEventGroup::BroadcastPlaceableChanges()
{
	OnBuildingsChanged.Broadcast("UBFProjectEventGroup::HandlePlaceableChanged::Lambda::OnBuildingsChanged");
	OnDesignOptionsChanged.Broadcast("UBFProjectEventGroup::HandlePlaceableChanged::Lambda::OnDesignOptionsChanged");
	// Cleared only now: changes made by the listeners above are covered by these broadcasts.
	PendingNotification.Invalidate();
}

IMPLEMENT_CLASS(UBFProjectEventGroup, "/Script/Brackenfold") {}
