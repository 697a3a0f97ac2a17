// FBFCameraSettingsController: the view selector: the camera mode and views. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFCameraSettingsController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFCameraSettingsController"; }
};
