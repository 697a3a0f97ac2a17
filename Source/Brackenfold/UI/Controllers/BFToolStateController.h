// FBFToolStateController: the page's view of the active tool and its state. Its handlers come
// with the page's controllers; until then it refuses what it does not serve.
#pragma once

#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

class FBFToolStateController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFToolStateController"; }
};
