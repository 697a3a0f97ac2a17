/*
 * Builds what the main screen offers the page and takes it down again. BindToBrowser makes three
 * service objects, then one wrapper with its controller for each row of ControllerTable, passes
 * each through QueueBinding, and ends with BindIntoPage. Three of the controllers, for the title
 * bar, the radial menu and the overlay, also get delegates that act on the browser widget itself.
 * UnbindFromBrowser undoes this in a fixed order: services, then delegates, then wrappers, because
 * the list of wrappers is still searched while the delegates are being cleared.
 */
#include "Source/Brackenfold/UI/BFMainScreenUI.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFHTMLCoreAppBindings.h"
#include "Source/Brackenfold/UI/BFHTMLUtilBindings.h"
#include "Source/Brackenfold/UI/BFOutlinerUI.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingController.h"
#include "Source/Brackenfold/UI/Controllers/BFBuildingPlacementController.h"
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFContextMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFDataSourceController.h"
#include "Source/Brackenfold/UI/Controllers/BFDesignOptionController.h"
#include "Source/Brackenfold/UI/Controllers/BFFocusedContainerController.h"
#include "Source/Brackenfold/UI/Controllers/BFKeyplanDataController.h"
#include "Source/Brackenfold/UI/Controllers/BFLevelController.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/UI/Controllers/BFOverlayController.h"
#include "Source/Brackenfold/UI/Controllers/BFPropertiesController.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFRenderSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFSelectionController.h"
#include "Source/Brackenfold/UI/Controllers/BFSiteController.h"
#include "Source/Brackenfold/UI/Controllers/BFStatusBarController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"

#include <algorithm>
#include <array>

// The order of these lines has no part in creating the controllers; ControllerTable sets that. A
// new controller needs a member, a line here and a row there.
IMPLEMENT_CLASS(UBFMainScreenUI, "/Script/Brackenfold")
{
	Class.Property("Outliner", &ThisClass::Outliner);
	Class.Property("UtilityBindings", &ThisClass::UtilityBindings);
	Class.Property("CoreAppBindings", &ThisClass::CoreAppBindings);
	Class.Property("LevelController", &ThisClass::LevelController);
	Class.Property("DesignOptionController", &ThisClass::DesignOptionController);
	Class.Property("BuildingController", &ThisClass::BuildingController);
	Class.Property("BuildingPlacementController", &ThisClass::BuildingPlacementController);
	Class.Property("SiteController", &ThisClass::SiteController);
	Class.Property("RadialMenuController", &ThisClass::RadialMenuController);
	Class.Property("StatusBarController", &ThisClass::StatusBarController);
	Class.Property("KeyplanDataController", &ThisClass::KeyplanDataController);
	Class.Property("ContextMenuController", &ThisClass::ContextMenuController);
	Class.Property("SelectionController", &ThisClass::SelectionController);
	Class.Property("PropertiesController", &ThisClass::PropertiesController);
	Class.Property("FocusController", &ThisClass::FocusController);
	Class.Property("TitleBarController", &ThisClass::TitleBarController);
	Class.Property("ViewSelectorController", &ThisClass::ViewSelectorController);
	Class.Property("DataSourceController", &ThisClass::DataSourceController);
	Class.Property("RenderSettingsController", &ThisClass::RenderSettingsController);
	Class.Property("ToolStateController", &ThisClass::ToolStateController);
	Class.Property("OverlayController", &ThisClass::OverlayController);
	Class.Property("VisibilitySettingsController", &ThisClass::VisibilitySettingsController);
	Class.Property("UserController", &ThisClass::UserController);
	Class.Property("LocalhubController", &ThisClass::LocalhubController);
}

namespace
{
// Gives each controller class a plain function with the same signature, so the table can hold its
// address. The controller's constructor takes the wrapper and its BindName, so the name must be
// set before this runs.
template <typename ControllerType>
void MakeController(UBFBindingsControllerWrapper& Wrapper)
{
	Wrapper.Controller = std::make_shared<ControllerType>(&Wrapper, Wrapper.BindName);
}

using FEntry = UBFMainScreenUI::FControllerEntry;

// Rows are created from top to bottom, and the last one is made only after the browser delegates
// are connected. The title bar, radial menu and overlay rows must therefore stay above the last:
// at the bottom, the member would not yet be set on a first bind and its delegates would be
// skipped silently. The size is written out, so change it with the rows: a row too many does not
// compile, while a row too few leaves a blank last entry with no function to call. Names are used
// as written, so keep them in lower case.
constexpr std::array<FEntry, 21> ControllerTable{{
	{"bflevelcontroller", &UBFMainScreenUI::LevelController, &MakeController<FBFLevelController>},
	{"bfdesignoptioncontroller", &UBFMainScreenUI::DesignOptionController, &MakeController<FBFDesignOptionController>},
	{"bfbuildingcontroller", &UBFMainScreenUI::BuildingController, &MakeController<FBFBuildingController>},
	{"bfbuildingplacementcontroller", &UBFMainScreenUI::BuildingPlacementController, &MakeController<FBFBuildingPlacementController>},
	{"bfsitecontroller", &UBFMainScreenUI::SiteController, &MakeController<FBFSiteController>},
	{"bfradialmenucontroller", &UBFMainScreenUI::RadialMenuController, &MakeController<FBFRadialMenuController>},
	{"bfstatusbarcontroller", &UBFMainScreenUI::StatusBarController, &MakeController<FBFStatusBarController>},
	{"bfkeyplandatacontroller", &UBFMainScreenUI::KeyplanDataController, &MakeController<FBFKeyplanDataController>},
	{"bfcontextmenucontroller", &UBFMainScreenUI::ContextMenuController, &MakeController<FBFContextMenuController>},
	{"bfselectioncontroller", &UBFMainScreenUI::SelectionController, &MakeController<FBFSelectionController>},
	{"bfpropertiescontroller", &UBFMainScreenUI::PropertiesController, &MakeController<FBFPropertiesController>},
	{"bfoverlaycontroller", &UBFMainScreenUI::OverlayController, &MakeController<FBFOverlayController>},
	{"bffocuscontroller", &UBFMainScreenUI::FocusController, &MakeController<FBFFocusedContainerController>},
	{"bftitlebarcontroller", &UBFMainScreenUI::TitleBarController, &MakeController<FBFTitlebarController>},
	{"bfviewselectorcontroller", &UBFMainScreenUI::ViewSelectorController, &MakeController<FBFCameraSettingsController>},
	{"bfdatasourcecontroller", &UBFMainScreenUI::DataSourceController, &MakeController<FBFDataSourceController>},
	{"bftoolstatecontroller", &UBFMainScreenUI::ToolStateController, &MakeController<FBFToolStateController>},
	{"bfvisibilitysettingscontroller", &UBFMainScreenUI::VisibilitySettingsController, &MakeController<FBFVisibilitySettingsController>},
	{"bfrendersettingscontroller", &UBFMainScreenUI::RenderSettingsController, &MakeController<FBFRenderSettingsController>},
	{"bflocalhubcontroller", &UBFMainScreenUI::LocalhubController, &MakeController<FBFLocalhubController>},
	{"bfusercontroller", &UBFMainScreenUI::UserController, &MakeController<FBFUserController>},
}};

// The controller a wrapper holds, when it is of that class.
template <typename ControllerType>
ControllerType* ControllerOf(const UBFBindingsControllerWrapper* Wrapper)
{
	// The cast of a null controller is null too, so callers need one test for no wrapper, no
	// controller and a controller of another class.
	return Wrapper != nullptr ? dynamic_cast<ControllerType*>(Wrapper->Controller.get()) : nullptr;
}
}

// Makes a service object owned by this UI and queues it under its lower-case bind name. Services
// are not added to Controllers, so UnbindControllers does not reach them and UnbindFromBrowser has
// to name each one.
template <typename ServiceType>
ServiceType* UBFMainScreenUI::CreateService()
{
	ServiceType* Service = NewObject<ServiceType>(this);
	// The cast to the base lets the call compile whatever access ServiceType gives its override;
	// the call is virtual, so a UBFHTMLUtilBindings still answers bfutil.
	QueueBinding(Service, FStringUtils::ToLower(static_cast<const UBFHTMLUI*>(Service)->GetBindName()));
	return Service;
}

// Builds one wrapper from a table row, ready to receive requests before it is queued. The caller
// stores the returned pointer in the row's member, so each wrapper is reachable both through that
// member and through Controllers.
UBFBindingsControllerWrapper* UBFMainScreenUI::CreateControllerWrapper(const FControllerEntry& Entry, ULocalWebBrowserWidget* Browser)
{
	UBFBindingsControllerWrapper* Wrapper = NewObject<UBFBindingsControllerWrapper>(this);
	Wrapper->BrowserWidget = Browser;
	Wrapper->BindName = Entry.BindName;
	// Needs BindName, set just above, and must come before QueueBinding, since the wrapper's
	// requests use the controller untested.
	Entry.CreateController(*Wrapper);
	QueueBinding(Wrapper, Wrapper->BindName);
	// Controllers keeps the table's order, which is the order in which data events are bound and
	// unbound.
	Controllers.push_back(Wrapper);
	return Wrapper;
}

void UBFMainScreenUI::BindToBrowser(ULocalWebBrowserWidget* Browser)
{
	Outliner = CreateService<UBFOutlinerUI>();
	UtilityBindings = CreateService<UBFHTMLUtilBindings>();
	CoreAppBindings = CreateService<UBFHTMLCoreAppBindings>();
	for (const FControllerEntry& Entry : ControllerTable)
	{
		// The widget's operations are connected before the last controller is made.
		if (&Entry == &ControllerTable.back())
		{
			ConnectControllersToBrowser(Browser);
		}
		// Writes to the member the row points at: the first row sets LevelController, the last
		// UserController.
		this->*Entry.Member = CreateControllerWrapper(Entry, Browser);
	}
	// Runs last, when the three services and all the wrappers have been through QueueBinding.
	BindIntoPage(Browser);
}

// Points the controllers' requests at the browser widget, for example a close request from the
// title bar at CloseWindow. A controller that is missing or of another class is passed over, and
// with no browser nothing is connected. Each delegate bound here needs its Unbind in
// DisconnectControllersFromBrowser.
void UBFMainScreenUI::ConnectControllersToBrowser(ULocalWebBrowserWidget* Browser)
{
	if (Browser == nullptr)
	{
		return;
	}
	if (FBFTitlebarController* Titlebar = ControllerOf<FBFTitlebarController>(TitleBarController))
	{
		Titlebar->OnSetDragArea.BindUObject(Browser, &ULocalWebBrowserWidget::SetWindowZone);
		Titlebar->OnWindowCloseRequested.BindUObject(Browser, &ULocalWebBrowserWidget::CloseWindow);
		Titlebar->OnWindowMaximizeRequested.BindUObject(Browser, &ULocalWebBrowserWidget::ToggleMaximizeWindow);
		Titlebar->OnWindowMinimizeRequested.BindUObject(Browser, &ULocalWebBrowserWidget::MinimizeWindow);
	}
	if (FBFRadialMenuController* Radial = ControllerOf<FBFRadialMenuController>(RadialMenuController))
	{
		Radial->OnRadialMenuShown.BindUObject(Browser, &ULocalWebBrowserWidget::HandleRadialMenuShown);
		Radial->OnRadialMenuHidden.BindUObject(Browser, &ULocalWebBrowserWidget::HandleRadialMenuHidden);
	}
	if (FBFOverlayController* Overlay = ControllerOf<FBFOverlayController>(OverlayController))
	{
		Overlay->OnRequestBrowserFocus.BindUObject(Browser, &ULocalWebBrowserWidget::FocusBrowser);
	}
}

// Clears the eight delegates set by ConnectControllersToBrowser. It needs no browser, and it can
// run when nothing was connected.
void UBFMainScreenUI::DisconnectControllersFromBrowser()
{
	// The title bar is looked up in Controllers by its type name, unlike the other two, which go
	// through their members. The text must match what GetTypeName returns, or the four delegates
	// stay bound.
	const auto Found = std::find_if(Controllers.begin(), Controllers.end(), [](const UBFBindingsControllerWrapper* Wrapper) {
		return Wrapper != nullptr && Wrapper->Controller != nullptr && Wrapper->Controller->GetTypeName() == "FBFTitlebarController";
	});
	// The comparison with end comes first because the iterator may only be read when something was
	// found.
	if (FBFTitlebarController* Titlebar = Found != Controllers.end() ? ControllerOf<FBFTitlebarController>(*Found) : nullptr)
	{
		Titlebar->OnSetDragArea.Unbind();
		Titlebar->OnWindowCloseRequested.Unbind();
		Titlebar->OnWindowMaximizeRequested.Unbind();
		Titlebar->OnWindowMinimizeRequested.Unbind();
	}
	if (FBFRadialMenuController* Radial = ControllerOf<FBFRadialMenuController>(RadialMenuController))
	{
		Radial->OnRadialMenuShown.Unbind();
		Radial->OnRadialMenuHidden.Unbind();
	}
	if (FBFOverlayController* Overlay = ControllerOf<FBFOverlayController>(OverlayController))
	{
		Overlay->OnRequestBrowserFocus.Unbind();
	}
}

void UBFMainScreenUI::UnbindFromBrowser(ULocalWebBrowserWidget* Browser)
{
	// All three go: a service object left bound would outlive this UI in the page, and its name
	// would collide with the next main screen's.
	for (UBFHTMLUI* Service : {static_cast<UBFHTMLUI*>(Outliner), static_cast<UBFHTMLUI*>(UtilityBindings), static_cast<UBFHTMLUI*>(CoreAppBindings)})
	{
		// A service is still null if BindToBrowser has not run.
		if (Service != nullptr)
		{
			Service->UnbindFromBrowser(Browser);
		}
	}
	// Has to precede UnbindControllers, which empties Controllers: with the list empty the title
	// bar would not be found and would keep its delegates to the browser.
	DisconnectControllersFromBrowser();
	UnbindControllers(Browser);
}
