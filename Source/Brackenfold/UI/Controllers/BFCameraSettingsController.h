// FBFCameraSettingsController ("bfviewselectorcontroller"): the view selector: the camera mode and
// the model display mode, read and set through the four delegates the workspace states bind.
// Camera modes from the page other than Plan and Parallel are Perspective; display modes other
// than Analytical and Realistic are not passed on. Project replacements, display mode and camera
// mode changes queue a debounced "update".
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
	void BindDataEvents() override;
	// Unbinds the four delegates.
	void UnbindDataEvents() override;

	TDelegate<void(EBFCameraMode)> OnSetCameraMode;
	TDelegate<EBFCameraMode()> OnGetCameraMode;
	TDelegate<void(EBFModelDisplayMode)> OnSetModelDisplayMode;
	TDelegate<EBFModelDisplayMode()> OnGetModelDisplayMode;

	// The page's camera mode: its integer part modulo 256, Plan (1) and Parallel (2) as they are,
	// anything else Perspective.
	static EBFCameraMode CameraModeFromPage(int64 Value);

protected:
	FBFBindingCallbackResponse HandleReceiveEvent(const std::string& EventName, const std::string& EventData) override;
	// {"ModelDisplayMode", "CameraMode"} while both getters are bound.
	FBFBindingCallbackResponse HandleGetAll(const std::string& Parent) override;
};
