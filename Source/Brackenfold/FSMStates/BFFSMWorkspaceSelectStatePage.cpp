// The select state's side of the page's controllers: which of its handlers the page's level,
// design option, context menu and local hub events reach, the focus manager the focus controller
// acts on, and the status bar that shows the active tool's texts.
#include "Platform/Core/String/Text.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/UI/Controllers/BFStatusBarController.h"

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

// Every controller of the page has bound its own data events just before, in the workspace base's
// BindInputs.
void UBFFSMWorkspaceSelectState::BindUIEvents()
{
	// Controllers are looked up by name and may be absent; each block is skipped on its own, so
	// one missing controller does not stop the others from being bound. Binding replaces what the
	// delegate held, so running this again on re-entry does not stack up handlers.
	if (auto Levels = FindController<FBFLevelController>("FBFLevelController"))
	{
		Levels->OnAddLevelRequested.BindUObject(this, &ThisClass::HandleLevelAdded);
	}
	if (auto DesignOptions = FindController<FBFDesignOptionController>("FBFDesignOptionController"))
	{
		DesignOptions->OnAddDesignOptionRequested.BindUObject(this, &ThisClass::HandleDesignOptionAdded);
	}
	// Kept outside the blocks above and below because it does its own lookup and null checks.
	BindStatusTextForwarders();
	if (auto Menu = FindController<FBFContextMenuController>("FBFContextMenuController"))
	{
		Menu->OnFocusLevel.BindUObject(this, &ThisClass::HandleLevelFocused);
		Menu->OnFocusDesignOption.BindUObject(this, &ThisClass::HandleDesignOptionFocused);
		Menu->OnFocusBuilding.BindUObject(this, &ThisClass::HandleBuildingFocused);
		Menu->OnDeleteObject.BindUObject(this, &ThisClass::HandleDeleteFromContextMenu);
		Menu->OnDuplicateBuilding.BindWeakLambda(this, [](UBFBuildingPlacementData*) {});
		Menu->OnDuplicateDesignOption.BindUObject(this, &ThisClass::HandleDuplicateDesignOption);
		// The menu hands over an FText while the handler takes a std::string, hence the lambda. It
		// is bound weakly to this state, so it is not run once the state object is gone.
		Menu->OnRenameLevel.BindWeakLambda(this, [this](UBFLevelData* Level, const FText& Name) { HandleSetLevelName(Level, Name.ToString()); });
		Menu->OnRenameBuilding.BindWeakLambda(
			this, [this](UBFBuildingPlacementData* Placement, const FText& Name) { HandleSetBuildingPlacementName(Placement, Name.ToString()); });
		Menu->OnRenameDesignOption.BindWeakLambda(
			this, [this](UBFTopLevelDesignOptionData* DesignOption, const FText& Name) { HandleSetDesignOptionName(DesignOption, Name.ToString()); });
		Menu->OnCreateAndAssignNewKeyPlan.BindUObject(this, &ThisClass::HandleCreateAndAssignNewKeyPlan);
		Menu->OnAssignKeyPlan.BindUObject(this, &ThisClass::HandleAssignKeyPlan);
		// The trailing number is stored with the binding and passed after the level from the menu.
		// As HandleAddLevelAtOffset inserts at index plus offset, 1 lands above the level, and 0
		// takes its place and so lands below it.
		Menu->OnAddLevelAbove.BindUObject(this, &ThisClass::HandleAddLevelAtOffset, 1);
		Menu->OnAddLevelBelow.BindUObject(this, &ThisClass::HandleAddLevelAtOffset, 0);
		// Here the number is a step rather than an insert position: 1 moves towards the end of the
		// building's level list, which is up, and -1 towards its start.
		Menu->OnMoveLevelUp.BindUObject(this, &ThisClass::HandleMoveLevel, 1);
		Menu->OnMoveLevelDown.BindUObject(this, &ThisClass::HandleMoveLevel, -1);
	}
	if (auto Focus = FindController<FBFFocusedContainerController>("FBFFocusedContainerController"))
	{
		// Has to be bound before SubscribeToFocusManager, since this delegate is how the
		// controller gets the focus manager it subscribes to.
		Focus->OnGetFocusManager.BindWeakLambda(this, [this] { return GetFocusManager(); });
		Focus->SubscribeToFocusManager();
	}
	BindLocalhubEvents();
}

// Passes the tools manager's tooltip and its left and right status texts on to the status bar.
// Without either side nothing is bound, and earlier bindings stay as they were.
void UBFFSMWorkspaceSelectState::BindStatusTextForwarders()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	std::shared_ptr<FBFStatusBarController> StatusBar = FindController<FBFStatusBarController>("FBFStatusBarController");
	if (Tools == nullptr || StatusBar == nullptr)
	{
		return;
	}
	// The lambda holds its own shared pointer, so the status bar controller stays alive for as
	// long as the tools manager keeps this binding. The same goes for the two below.
	Tools->ToolTipTextDelegate.Delegate.BindWeakLambda(this, [StatusBar](const FText& Text) { StatusBar->SendTooltip(Text); });
	Tools->LeftStatusTextDelegate.Delegate.BindWeakLambda(this, [StatusBar](const FText& Text) { StatusBar->SendLeftStatusText(Text); });
	Tools->RightStatusTextDelegate.Delegate.BindWeakLambda(this, [StatusBar](const FText& Text) { StatusBar->SendRightStatusText(Text); });
}

// Connects the local hub's requests to this state. An assembly start takes two events: the request
// first returns any running creation tool to this state, then a start event enters the tool state
// for its assembly.
void UBFFSMWorkspaceSelectState::BindLocalhubEvents()
{
	std::shared_ptr<FBFLocalhubController> Localhub = FindController<FBFLocalhubController>("FBFLocalhubController");
	if (Localhub == nullptr)
	{
		return;
	}
	// Rebinding here may replace the binding that is running: the page's start makes this state
	// current again from inside its own handler, and the delegate keeps that call alive until it
	// returns.
	Localhub->OnAssemblyToolStartRequested.BindUObject(this, &ThisClass::HandleBeforeAssemblyToolStart);
	using FStartHandler = void (ThisClass::*)(const FBFProductAssembly&);
	// Pairs each start event with the member function that serves it, so one loop can bind them
	// all. Event is a reference, so binding through the const table still changes the controller's
	// own delegate. The rayline events go to the partition handlers, a difference in wording to
	// watch when adding a row.
	const struct
	{
		TDelegate<void(const FBFLocalhubAssemblyStart&)>& Event;
		FStartHandler Handler;
	} Starts[] = {
		{Localhub->OnStartStampFrameAssemblyTool, &ThisClass::HandleStartFrameStampTool},
		{Localhub->OnStartPolylineFrameAssemblyTool, &ThisClass::HandleStartFramePolylineTool},
		{Localhub->OnStartRaylineFrameAssemblyTool, &ThisClass::HandleStartFramePartitionTool},
		{Localhub->OnStartPolylineWallAssemblyTool, &ThisClass::HandleStartWallPolylineTool},
		{Localhub->OnStartRaylineWallAssemblyTool, &ThisClass::HandleStartWallPartitionTool},
		{Localhub->OnStartCorridorWallAssemblyTool, &ThisClass::HandleStartWallCorridorTool},
	};
	for (const auto& Start : Starts)
	{
		// Handler is copied into the lambda because the table is gone once this method returns;
		// capturing Start by reference would dangle. Of the payload, only the assembly is passed
		// on.
		Start.Event.BindWeakLambda(this, [this, Handler = Start.Handler](const FBFLocalhubAssemblyStart& Payload) { (this->*Handler)(Payload.Assembly); });
	}
	Localhub->OnStartCorridorFrameAssemblyTool.BindWeakLambda(this, [](const FBFLocalhubAssemblyStart&) {});
	// Leads to HandleSetProductKeysSelectedAndHovered, which applies the keys only while the
	// product selection feature is enabled.
	Localhub->OnSetProductKeysSelectedAndHovered.BindUObject(this, &ThisClass::HandleSetProductKeysSelectedAndHovered);
}

// Counterpart of BindUIEvents for the controllers named in ReleasedControllers. The status bar and
// local hub controllers are not in that list, so this loop leaves their bindings in place. The
// list also names controllers that BindUIEvents never touches, since their data events are bound
// elsewhere.
void UBFFSMWorkspaceSelectState::UnbindUIEvents()
{
	for (std::string_view TypeName : ReleasedControllers)
	{
		// The entries are matched by type name, so renaming a controller means changing the list
		// as well. A controller that is not found is skipped and the rest are still released.
		if (std::shared_ptr<UBFBindingsController> Controller = FindControllerByTypeName(TypeName))
		{
			Controller->UnbindDataEvents();
		}
	}
}
