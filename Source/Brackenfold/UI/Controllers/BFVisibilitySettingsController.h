// FBFVisibilitySettingsController ("bfvisibilitysettingscontroller"): the grid, overlay and layer
// visibility settings, read and set through the three delegates the workspace states bind. The
// page's settings start from the defaults: keys it leaves out keep them.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Data/Structures/BFGridSnapSettings.h"
#include "Source/Brackenfold/Data/Structures/BFOverlaySettings.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFVisibilitySettingsController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFVisibilitySettingsController"; }
	// Unbinds the three delegates.
	void UnbindDataEvents() override;

	TDelegate<FBFVisibilitySettings()> OnGetVisibilitySettings;
	TDelegate<void(const FBFGridSnapSettings&)> OnUpdateGridSettings;
	TDelegate<void(const FBFOverlaySettings&)> OnUpdateOverlaySettings;

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;
};
