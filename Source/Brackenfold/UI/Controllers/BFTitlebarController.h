// FBFTitlebarController: the title bar's controller: an "update" for every payload-free event of
// the data owner's objects it follows, and the delegates its buttons call: the state machine binds
// the project, history and scalability ones, the main screen the four window ones.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Math/IntRect.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFSaveDownloadAsRequest.h"

class FBFTitlebarController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFTitlebarController"; }
	// Unbinds the delegates the state machine binds; the window ones stay.
	void UnbindDataEvents() override;

	void HandleDataEvent() { SendUpdate(); }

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
	// Zone type, rectangle, DPI flag.
	TDelegate<void(int32, const FIntRect&, bool)> OnSetDragArea;
	TDelegate<void()> OnWindowCloseRequested;
	TDelegate<void()> OnWindowMaximizeRequested;
	TDelegate<void()> OnWindowMinimizeRequested;
};
