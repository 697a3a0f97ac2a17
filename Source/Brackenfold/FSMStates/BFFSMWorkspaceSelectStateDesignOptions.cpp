// The select state's design option handlers and the context menu's delete.
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

// Renamed must not be null. WrittenWith may be, and then only the broker hears of the change. For
// a design option both arguments are the same object.
void UBFFSMWorkspaceSelectState::PublishRename(UBFBaseDataObject* Renamed, const UBFTopLevelDesignOptionData* WrittenWith)
{
	Renamed->PublishChange(EBFDataObjectChangeFlags::PropertiesChanged);
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner != nullptr && WrittenWith != nullptr)
	{
		Owner->QueueOutgoingChange(WrittenWith->GetChangePath());
	}
}

// Does nothing unless BuildingStash is on. The history is emptied at once although the stashing is
// only scheduled, and that includes a step the caller has just saved, as HandleDesignOptionAdded
// does.
void UBFFSMWorkspaceSelectState::StashInactiveBuildings()
{
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner == nullptr || !FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash))
	{
		return;
	}
	Owner->ScheduleStashInactiveBuildings();
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->Clear();
	}
}

// Returns null, with nothing created, when the project or the focus manager is missing.
UBFTopLevelDesignOptionData* UBFFSMWorkspaceSelectState::HandleDesignOptionAdded()
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr)
	{
		return nullptr;
	}
	// Declared first and so destroyed last: the creation, the focus change and the page's refresh
	// all fall within the batch.
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	FBFEventContext Context("Created design option and added");
	SaveUndoStep("Created a new design option");
	UBFTopLevelDesignOptionData* DesignOption = Project->AddDesignOption(nullptr);
	FocusManager->SetNewFocusRoot(Project, DesignOption);
	NotifyDataClassChanged(UBFTopLevelDesignOptionData::StaticClass());
	StashInactiveBuildings();
	return DesignOption;
}

void UBFFSMWorkspaceSelectState::HandleDuplicateDesignOption(UBFTopLevelDesignOptionData* DesignOption)
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr || DesignOption == nullptr)
	{
		return;
	}
	FBFEventContext Context("Duplicating Design Option");
	UBFTopLevelDesignOptionData* Copy = Project->DuplicateDesignOption(DesignOption);
	// The copy becomes the focus root, so later edits go to it and not to the source option.
	FocusManager->SetNewFocusRoot(Project, Copy);
	NotifyDataClassChanged(UBFTopLevelDesignOptionData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleDesignOptionFocused(UBFTopLevelDesignOptionData* DesignOption)
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr || DesignOption == nullptr)
	{
		return;
	}
	FBFEventContext Context("Handle design option focused");
	// Unstashing comes before the focus change, so that the option has its buildings back when it
	// becomes the root.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash))
	{
		DesignOption->UnstashBuildings();
	}
	FocusManager->SetNewFocusRoot(Project, DesignOption);
	// Must follow the focus change, so that the option just left counts among the inactive ones
	// and the new root does not.
	StashInactiveBuildings();
}

void UBFFSMWorkspaceSelectState::HandleSetDesignOptionName(UBFTopLevelDesignOptionData* DesignOption, const std::string& Name)
{
	if (DesignOption == nullptr)
	{
		return;
	}
	FBFEventContext Context("Changing design option name");
	// Saved before OptionName is written; afterwards the stored state would already hold the new
	// name.
	SaveUndoStep("Set a design option's name");
	DesignOption->OptionName = Name;
	// The name is assigned straight to the member, so the change has to be announced by hand, to
	// the broker and to the outgoing queue.
	PublishRename(DesignOption, DesignOption);
	NotifyDataClassChanged(UBFTopLevelDesignOptionData::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleDeleteFromContextMenu(UBFBaseDataObject* Object)
{
	// The step comes before the deletion, while the object is still in the project, so that undo
	// can bring it back. DeleteObject decides whether the user may delete it.
	SaveUndoStep("Delete a Design Option from the UI");
	DeleteObject(Object);
}
