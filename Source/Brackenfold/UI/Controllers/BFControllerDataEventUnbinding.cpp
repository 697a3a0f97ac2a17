// What seven page controllers remove when a tool state ends: their delegates, and every handler
// their wrapper bound to the project's and the page's change events.
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectEventGroup.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingPlacementController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFKeyplanDataController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"

#include <initializer_list>

namespace
{
	void RemoveWrapperHandlers(const UBFBindingsController& Controller, std::initializer_list<UClass*> Classes)
	{
		for (UClass* Class : Classes)
		{
			if (FBFClassDelegateMap::FClassChangeEvent* Event = Controller.GetClassChangeEvent(Class))
			{
				Event->RemoveAll(Controller.GetWrapper());
			}
		}
	}

	UBFProjectEventGroup* GetProjectEvents(const UBFBindingsController& Controller)
	{
		UBFDataOwner* Owner = Controller.GetDataOwner();
		return Owner != nullptr ? Owner->ProjectEvents.Get() : nullptr;
	}
}

void FBFBuildingController::UnbindDataEvents()
{
	OnBuildingEvent.Unbind();
	RemoveWrapperHandlers(*this, {UBFLevelData::StaticClass(), UBFBuildingData::StaticClass()});
}

void FBFBuildingPlacementController::UnbindDataEvents()
{
	if (UBFProjectEventGroup* Events = GetProjectEvents(*this))
	{
		Events->OnBuildingsChanged.RemoveAll(GetWrapper());
	}
	RemoveWrapperHandlers(*this, {UBFBuildingPlacementData::StaticClass()});
}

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
	RemoveWrapperHandlers(*this, {UBFTopLevelDesignOptionData::StaticClass()});
}

void FBFKeyplanDataController::UnbindDataEvents() { RemoveWrapperHandlers(*this, {UBFKeyPlanData::StaticClass()}); }

void FBFLevelController::UnbindDataEvents()
{
	OnAddLevelRequested.Unbind();
	RemoveWrapperHandlers(*this, {UBFLevelData::StaticClass()});
}
