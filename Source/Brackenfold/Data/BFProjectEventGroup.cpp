#include "Source/Brackenfold/Data/BFProjectEventGroup.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

UBFProjectEventGroup::UBFProjectEventGroup()
{
	OnDesignOptionsChanged.SetName("UBFProjectEventGroup::OnDesignOptionsChanged");
	OnBuildingsChanged.SetName("UBFProjectEventGroup::OnBuildingsChanged");
	OnLevelsChanged.SetName("UBFProjectEventGroup::OnLevelsChanged");
	OnRootFocusChanged.SetName("UBFProjectEventGroup::OnRootFocusChanged");
	OnKeyplansChanged.SetName("UBFProjectEventGroup::OnKeyplansChanged");
}

void UBFProjectEventGroup::HandleRootFocusChanged(UBFTopLevelDesignOptionData* NewRoot)
{
	WatchedDesignOption = NewRoot;
	if (UBFDesignCanvas* Canvas = NewRoot != nullptr ? NewRoot->Canvas.Get() : nullptr)
	{
		Canvas->OnPlaceableDataAdded.RemoveAll(this);
		Canvas->OnPlaceableDataAdded.AddWeakLambda(this, [this](UBFDesignCanvas*, TScriptInterface<IBFPlaceableData> Added) {
			if (Cast<UBFBuildingPlacementData>(Added.GetObject()) != nullptr)
			{
				HandlePlaceableChanged();
			}
		});
		Canvas->OnPlaceableDataRemoved.RemoveAll(this);
		Canvas->OnPlaceableDataRemoved.AddWeakLambda(this, [this](UBFDesignCanvas*, TScriptInterface<IBFPlaceableData>) { HandlePlaceableChanged(); });
	}
	OnRootFocusChanged.Broadcast("UBFProjectEventGroup::HandleRootFocusChanged::OnRootFocusChanged");
}

void UBFProjectEventGroup::HandlePlaceableChanged()
{
	if (PendingNotification.IsValid())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		BroadcastPlaceableChanges();
		return;
	}
	PendingNotification = World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateWeakLambda(this, [this]() { BroadcastPlaceableChanges(); }));
}

void UBFProjectEventGroup::BroadcastPlaceableChanges()
{
	OnBuildingsChanged.Broadcast("UBFProjectEventGroup::HandlePlaceableChanged::Lambda::OnBuildingsChanged");
	OnDesignOptionsChanged.Broadcast("UBFProjectEventGroup::HandlePlaceableChanged::Lambda::OnDesignOptionsChanged");
	PendingNotification.Invalidate();
}

IMPLEMENT_CLASS(UBFProjectEventGroup, "/Script/Brackenfold")
{
}
