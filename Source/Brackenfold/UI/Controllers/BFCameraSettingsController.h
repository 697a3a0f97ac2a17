// FBFCameraSettingsController: the view selector: the camera mode and the model display mode. The
// state machine's workspace states bind its four delegates. Its page events come with the page's
// controllers; until then it refuses what it does not serve.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFCameraSettingsController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFCameraSettingsController"; }
	// Unbinds the four delegates.
	void UnbindDataEvents() override;

	TDelegate<void(EBFCameraMode)> OnSetCameraMode;
	TDelegate<EBFCameraMode()> OnGetCameraMode;
	TDelegate<void(EBFModelDisplayMode)> OnSetModelDisplayMode;
	TDelegate<EBFModelDisplayMode()> OnGetModelDisplayMode;
};
