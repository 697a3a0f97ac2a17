// FBFRenderSettingsController ("bfrendersettingscontroller"): the scene's time of day
// ("set_render_settings", handed to every render settings actor of the project's world) and dark
// mode ("set_dark_mode").
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFRenderSettingsController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFRenderSettingsController"; }

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
};
