// UBFMainScreenUI: the main screen. Made active, it creates and binds the three service objects
// ("bfoutliner", "bfutil", "bfcoreapp") and then the 21 controllers, each behind its wrapper and
// bound under its bind name, all permanently, and connects the title bar's, radial menu's and
// overlay's widget slots to the browser widget; unbound, it clears those slots and removes all 24
// bindings.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

class UBFBindingsControllerWrapper;
class UBFHTMLCoreAppBindings;
class UBFHTMLUtilBindings;
class UBFOutlinerUI;

class UBFMainScreenUI : public UBFTopLevelHTMLUI
{
	DECLARE_CLASS(UBFMainScreenUI, UBFTopLevelHTMLUI)

public:
	// One row of the controller table, in the order the controllers are created and bound.
	struct FControllerEntry
	{
		const char* BindName;
		TObjectPtr<UBFBindingsControllerWrapper> UBFMainScreenUI::*Member;
		// Makes the controller class of the entry for the wrapper.
		void (*CreateController)(UBFBindingsControllerWrapper& Wrapper);
	};

	void BindToBrowser(ULocalWebBrowserWidget* Browser) override;
	// Unbinds the three service objects, then removes every wrapper's binding.
	void UnbindFromBrowser(ULocalWebBrowserWidget* Browser) override;

	TObjectPtr<UBFOutlinerUI> Outliner;
	TObjectPtr<UBFHTMLUtilBindings> UtilityBindings;
	TObjectPtr<UBFHTMLCoreAppBindings> CoreAppBindings;
	TObjectPtr<UBFBindingsControllerWrapper> LevelController;
	TObjectPtr<UBFBindingsControllerWrapper> DesignOptionController;
	TObjectPtr<UBFBindingsControllerWrapper> BuildingController;
	TObjectPtr<UBFBindingsControllerWrapper> BuildingPlacementController;
	TObjectPtr<UBFBindingsControllerWrapper> SiteController;
	TObjectPtr<UBFBindingsControllerWrapper> RadialMenuController;
	TObjectPtr<UBFBindingsControllerWrapper> StatusBarController;
	TObjectPtr<UBFBindingsControllerWrapper> KeyplanDataController;
	TObjectPtr<UBFBindingsControllerWrapper> ContextMenuController;
	TObjectPtr<UBFBindingsControllerWrapper> SelectionController;
	TObjectPtr<UBFBindingsControllerWrapper> PropertiesController;
	TObjectPtr<UBFBindingsControllerWrapper> FocusController;
	TObjectPtr<UBFBindingsControllerWrapper> TitleBarController;
	TObjectPtr<UBFBindingsControllerWrapper> ViewSelectorController;
	TObjectPtr<UBFBindingsControllerWrapper> DataSourceController;
	TObjectPtr<UBFBindingsControllerWrapper> RenderSettingsController;
	TObjectPtr<UBFBindingsControllerWrapper> ToolStateController;
	TObjectPtr<UBFBindingsControllerWrapper> OverlayController;
	TObjectPtr<UBFBindingsControllerWrapper> VisibilitySettingsController;
	TObjectPtr<UBFBindingsControllerWrapper> UserController;
	TObjectPtr<UBFBindingsControllerWrapper> LocalhubController;

private:
	// Each service object and wrapper is queued as it is made; BindIntoPage binds all 24 in that
	// order once the widget's slots are connected.
	template <typename ServiceType>
	ServiceType* CreateService();
	UBFBindingsControllerWrapper* CreateControllerWrapper(const FControllerEntry& Entry, ULocalWebBrowserWidget* Browser);
	// The title bar's window slots, the radial menu's shown and hidden slots and the overlay's
	// focus request, bound to the widget's operations (weakly on the widget) and cleared again.
	void ConnectControllersToBrowser(ULocalWebBrowserWidget* Browser);
	void DisconnectControllersFromBrowser();
};
