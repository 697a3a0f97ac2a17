// FBFContextMenuController ("bfcontextmenucontroller"): the page's context menu. Each action on the
// object the menu was opened on runs one of its delegates, which the workspace state binds to its
// undoable edits, inside a scoped event named after the delegate. Actions on an object of a class
// they do not take, and unbound delegates, do nothing and still succeed.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/String/Text.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class UBFBaseDataObject;
class UBFBuildingPlacementData;
class UBFKeyPlanData;
class UBFTopLevelDesignOptionData;

class FBFContextMenuController : public TBFGenericBindingsController<FBFIdText, TBFObjectId<UBFLevelData, true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFContextMenuController"; }
	// Unbinds every action's delegate but OnDeleteObject: deleting stays bound to the resting state
	// while a tool state runs.
	void UnbindDataEvents() override;

	// One delegate per menu action, in this order.
	TDelegate<void(UBFBaseDataObject*)> OnDeleteObject;
	TDelegate<void(UBFLevelData*, UBFBuildingPlacementData*)> OnFocusLevel;
	TDelegate<void(UBFBuildingPlacementData*)> OnFocusBuilding;
	TDelegate<void(UBFTopLevelDesignOptionData*)> OnFocusDesignOption;
	TDelegate<void(UBFBuildingPlacementData*)> OnDuplicateBuilding;
	TDelegate<void(UBFTopLevelDesignOptionData*)> OnDuplicateDesignOption;
	TDelegate<void(UBFLevelData*, const FText&)> OnRenameLevel;
	TDelegate<void(UBFBuildingPlacementData*, const FText&)> OnRenameBuilding;
	TDelegate<void(UBFTopLevelDesignOptionData*, const FText&)> OnRenameDesignOption;
	TDelegate<void(UBFLevelData*)> OnCreateAndAssignNewKeyPlan;
	TDelegate<void(UBFLevelData*, UBFKeyPlanData*)> OnAssignKeyPlan;
	TDelegate<void(UBFLevelData*)> OnAddLevelAbove;
	TDelegate<void(UBFLevelData*)> OnAddLevelBelow;
	TDelegate<void(UBFLevelData*)> OnMoveLevelUp;
	TDelegate<void(UBFLevelData*)> OnMoveLevelDown;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
