#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"

#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"

void FBFPropertiesController::BindDataEvents()
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection != nullptr && GetWrapper() != nullptr)
	{
		Selection->OnSelectionStateChanged.AddWeakLambda(GetWrapper(),
			[this](const std::vector<FBFSelectionKeyStateChange>& Changes) { HandleRefreshRequest(Changes); });
		if (!Selection->GetSelectedKeys().empty())
		{
			RefreshProperties();
		}
	}
}

void FBFPropertiesController::UnbindDataEvents()
{
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->OnSelectionStateChanged.RemoveAll(GetWrapper());
	}
	RebindWatchedObjects({});
}

void FBFPropertiesController::HandleRefreshRequest(const std::vector<FBFSelectionKeyStateChange>& Changes)
{
	if (PendingRefresh.IsValid() || FBFSelectionKeyStateChange::FindFirstSelectedStatusChange(Changes) == nullptr)
	{
		return;
	}
	PendingRefresh = SetTimerForNextTick([this] { RefreshProperties(); });
}

void FBFPropertiesController::RefreshProperties()
{
	QueueDebouncedUpdate();
	const UBFSelectionData* Selection = GetSelectionData();
	RebindWatchedObjects(Selection ? Selection->GetSelectedKeys() : std::vector<FBFSelectionKey>());
	PendingRefresh.Invalidate();
}
