#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"

#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"

IMPLEMENT_CLASS(FBFPropertiesController, "/Script/Brackenfold")
{
}

void FBFPropertiesController::BindDataEvents()
{
	if (UBFSelectionData* Selection = SelectionData.Get())
	{
		Selection->OnSelectionStateChanged.AddUObject(this, &FBFPropertiesController::HandleRefreshRequest);
	}
}

void FBFPropertiesController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = SelectionData.Get())
	{
		Selection->OnSelectionStateChanged.RemoveAll(this);
	}
	RebindWatchedObjects({});
}

void FBFPropertiesController::HandleRefreshRequest(const std::vector<FBFSelectionKeyStateChange>& Changes)
{
	UWorld* World = GetWorld();
	if (PendingRefresh.IsValid() || Changes.empty() || World == nullptr)
	{
		return;
	}
	PendingRefresh = World->GetTimerManager().SetTimerForNextTick(this, &FBFPropertiesController::RefreshProperties);
}

void FBFPropertiesController::RefreshProperties()
{
	QueueDebouncedUpdate();
	const UBFSelectionData* Selection = SelectionData.Get();
	RebindWatchedObjects(Selection ? Selection->GetSelectedKeys() : std::vector<FBFSelectionKey>());
	PendingRefresh.Invalidate();
}
