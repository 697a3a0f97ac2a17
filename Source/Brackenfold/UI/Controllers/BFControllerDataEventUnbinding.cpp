// What seven page controllers remove when a tool state ends: their delegates, and every handler
// their wrapper bound to the project's and the page's change events.
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingPlacementController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFKeyplanDataController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"

namespace
{
	// Gives null when the controller has no data owner or the owner has no event group; callers
	// then skip the group's events and still drop their class change handlers.
	UBFProjectEventGroup* GetProjectEvents(const UBFBindingsController& Controller)
	{
		UBFDataOwner* Owner = Controller.GetDataOwner();
		return Owner != nullptr ? Owner->ProjectEvents.Get() : nullptr;
	}
}

void FBFBuildingController::UnbindDataEvents()
{
	OnBuildingEvent.Unbind();
	// These are the same two classes that BindDataEvents subscribes to. A class added there has to
	// be added here as well, or its handler would outlive the tool state.
	BFDataEventBinding::UnbindClassChanges(*this, {UBFLevelData::StaticClass(), UBFBuildingData::StaticClass()});
}

void FBFBuildingPlacementController::UnbindDataEvents()
{
	if (UBFProjectEventGroup* Events = GetProjectEvents(*this))
	{
		// Removal goes by wrapper, so handlers that other controllers' wrappers bound to this
		// shared event stay in place.
		Events->OnBuildingsChanged.RemoveAll(GetWrapper());
	}
	BFDataEventBinding::UnbindClassChanges(*this, {UBFBuildingPlacementData::StaticClass()});
}

// The delegates are bound by the workspace state, so a new one meant to end with its state needs a
// line here; left bound, it would go on calling into that state.
void FBFContextMenuController::UnbindDataEvents()
{
	OnFocusLevel.Unbind();
	OnFocusBuilding.Unbind();
	OnFocusDesignOption.Unbind();
	OnDuplicateBuilding.Unbind();
	OnDuplicateDesignOption.Unbind();
	OnRenameLevel.Unbind();
	OnRenameBuilding.Unbind();
	OnRenameDesignOption.Unbind();
	OnCreateAndAssignNewKeyPlan.Unbind();
	OnAssignKeyPlan.Unbind();
	OnAddLevelAbove.Unbind();
	OnAddLevelBelow.Unbind();
	OnMoveLevelUp.Unbind();
	OnMoveLevelDown.Unbind();
}

void FBFDesignOptionController::UnbindDataEvents()
{
	OnAddDesignOptionRequested.Unbind();
	if (UBFProjectEventGroup* Events = GetProjectEvents(*this))
	{
		Events->OnDesignOptionsChanged.RemoveAll(GetWrapper());
	}
	BFDataEventBinding::UnbindClassChanges(*this, {UBFTopLevelDesignOptionData::StaticClass()});
}

// This controller declares nothing else to release in its binding: BindDataEvents adds just the
// key plan class to the default subscription.
void FBFKeyplanDataController::UnbindDataEvents() { BFDataEventBinding::UnbindClassChanges(*this, {UBFKeyPlanData::StaticClass()}); }

void FBFLevelController::UnbindDataEvents()
{
	OnAddLevelRequested.Unbind();
	BFDataEventBinding::UnbindClassChanges(*this, {UBFLevelData::StaticClass()});
}
