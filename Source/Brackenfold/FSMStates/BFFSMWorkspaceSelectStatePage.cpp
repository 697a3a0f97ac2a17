// The select state's side of the page's controllers: which of its handlers the page's level,
// design option and context menu requests reach, and the focus manager the focus controller acts on.
#include "Platform/Core/String/Text.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"

#include <array>
#include <string_view>

namespace
{
// The controllers the state releases when it stops being current, in this order.
constexpr std::array<std::string_view, 7> ReleasedControllers{
	"FBFLevelController",
	"FBFDesignOptionController",
	"FBFBuildingController",
	"FBFContextMenuController",
	"FBFFocusedContainerController",
	"FBFOverlayController",
	"FBFRadialMenuController",
};
}

void UBFFSMWorkspaceSelectState::BindUIEvents()
{
	if (auto Levels = FindController<FBFLevelController>("FBFLevelController"))
	{
		Levels->OnAddLevelRequested.BindUObject(this, &ThisClass::HandleLevelAdded);
	}
	if (auto DesignOptions = FindController<FBFDesignOptionController>("FBFDesignOptionController"))
	{
		DesignOptions->OnAddDesignOptionRequested.BindUObject(this, &ThisClass::HandleDesignOptionAdded);
	}
	if (auto Menu = FindController<FBFContextMenuController>("FBFContextMenuController"))
	{
		Menu->OnFocusLevel.BindUObject(this, &ThisClass::HandleLevelFocused);
		Menu->OnFocusDesignOption.BindUObject(this, &ThisClass::HandleDesignOptionFocused);
		Menu->OnFocusBuilding.BindUObject(this, &ThisClass::HandleBuildingFocused);
		Menu->OnDeleteObject.BindUObject(this, &ThisClass::HandleDeleteFromContextMenu);
		Menu->OnDuplicateBuilding.BindWeakLambda(this, [](UBFBuildingPlacementData*) {});
		Menu->OnDuplicateDesignOption.BindUObject(this, &ThisClass::HandleDuplicateDesignOption);
		Menu->OnRenameLevel.BindWeakLambda(this, [this](UBFLevelData* Level, const FText& Name) { HandleSetLevelName(Level, Name.ToString()); });
		Menu->OnRenameBuilding.BindWeakLambda(
			this, [this](UBFBuildingPlacementData* Placement, const FText& Name) { HandleSetBuildingPlacementName(Placement, Name.ToString()); });
		Menu->OnRenameDesignOption.BindWeakLambda(
			this, [this](UBFTopLevelDesignOptionData* DesignOption, const FText& Name) { HandleSetDesignOptionName(DesignOption, Name.ToString()); });
		Menu->OnCreateAndAssignNewKeyPlan.BindUObject(this, &ThisClass::HandleCreateAndAssignNewKeyPlan);
		Menu->OnAssignKeyPlan.BindUObject(this, &ThisClass::HandleAssignKeyPlan);
		Menu->OnAddLevelAbove.BindUObject(this, &ThisClass::HandleAddLevelAtOffset, 1);
		Menu->OnAddLevelBelow.BindUObject(this, &ThisClass::HandleAddLevelAtOffset, 0);
		Menu->OnMoveLevelUp.BindUObject(this, &ThisClass::HandleMoveLevel, 1);
		Menu->OnMoveLevelDown.BindUObject(this, &ThisClass::HandleMoveLevel, -1);
	}
	if (auto Focus = FindController<FBFFocusedContainerController>("FBFFocusedContainerController"))
	{
		Focus->OnGetFocusManager.BindWeakLambda(this, [this] { return GetFocusManager(); });
	}
}

void UBFFSMWorkspaceSelectState::UnbindUIEvents()
{
	for (std::string_view TypeName : ReleasedControllers)
	{
		if (std::shared_ptr<UBFBindingsController> Controller = FindControllerByTypeName(TypeName))
		{
			Controller->UnbindDataEvents();
		}
	}
}
