// FBFOverlayController: the on-screen overlays. Its handlers come with the page's controllers; until then it refuses
// what it does not serve.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFOverlayController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFOverlayController"; }
};
