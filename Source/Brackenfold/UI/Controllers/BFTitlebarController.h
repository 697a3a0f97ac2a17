// FBFTitlebarController ("bftitlebarcontroller"): the native end of the title bar the page draws.
// It answers the title bar's state (build revision and tag, the project's tab with its title and
// unsaved marker), turns the title bar's buttons into its delegate slots (the state machine binds
// the project, history and scalability ones, the main screen the four window ones), and sends an
// immediate "update" when the project's history or state changes.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/IntRect.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFSaveDownloadAsRequest.h"

class FJsonObject;

class FBFTitlebarController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFTitlebarController"; }
	// The history's and the data owner's state events send an immediate "update"; then the
	// default's debounced one on a project replacement.
	void BindDataEvents() override;
	// Unbinds the delegates the state machine binds; the window ones stay.
	void UnbindDataEvents() override;

	void HandleDataEvent() { SendUpdate(); }

	// The title bar's state as the page reads it: {"GitHash", "GitTag", "Tabs": [{"Guid", "Title",
	// "UnsavedChanges"}]}.
	std::shared_ptr<FJsonObject> MakeTitlebarState() const;

	TDelegate<void()> OnNewProject;
	TDelegate<void()> OnLoadProject;
	TDelegate<void()> OnSaveProject;
	TDelegate<void()> OnSaveProjectAs;
	TDelegate<void(const FBFSaveDownloadAsRequest&)> OnSaveDownloadAs;
	TDelegate<void()> OnUndo;
	TDelegate<void()> OnRedo;
	TDelegate<void()> OnAssetReloadRequested;
	TDelegate<void()> OnApplyAutoScalability;
	TDelegate<void()> OnResetAutoScalability;
	// Zone type, rectangle (minimum and maximum corner), DPI flag (always true).
	TDelegate<void(int32, const FIntRect&, bool)> OnSetDragArea;
	TDelegate<void()> OnWindowCloseRequested;
	TDelegate<void()> OnWindowMaximizeRequested;
	TDelegate<void()> OnWindowMinimizeRequested;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	FBFBindingCallbackResponse HandleGetAll(const std::string& ParentObjectIdString) override;

private:
	FBFBindingCallbackResponse HandleSaveDownloadAs(const FJsonObject* Data);
	FBFBindingCallbackResponse HandleSetDragArea(const FJsonObject* Data);
};
