// What the project does when the selection changes, and its unbinding when it is replaced.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

// Passes each new state on to the object it concerns. A change whose main object is gone or is not
// selectable is skipped, and the rest are still delivered.
void UBFProjectData::HandleSelectionStateChanged(const std::vector<FBFSelectionKeyStateChange>& Changes)
{
	for (const FBFSelectionKeyStateChange& Change : Changes)
	{
		if (IBFSelectableData* Selectable = Cast<IBFSelectableData>(Change.Key.MainObject.Get()))
		{
			Selectable->SelectionStateChanged(Change.Key, Change.NewState);
		}
	}
}

// Needs the LiveSelection feature and a current selection; otherwise nothing is queued.
void UBFProjectData::HandleAnySelectionStateChanged()
{
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::LiveSelection) || AppState == nullptr
		|| AppState->CurrentSelection == nullptr)
	{
		return;
	}
	AppState->CurrentSelection->QueueOutgoingChange();
}

// The visibility state owner hangs off AppState and is unbound here explicitly, after the
// project's own bindings. Either may be absent.
void UBFProjectData::UnbindDataEvents()
{
	Super::UnbindDataEvents();
	if (AppState != nullptr && AppState->VisibilityStateOwner != nullptr)
	{
		AppState->VisibilityStateOwner->UnbindDataEvents();
	}
}
