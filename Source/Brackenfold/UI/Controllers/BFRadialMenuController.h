// FBFRadialMenuController: the radial menu's controller, with the callbacks the page gave it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <vector>

class FBFRadialMenuController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFRadialMenuController"; }
	// Unbinds every bound callback and frees their storage.
	void UnbindDataEvents() override;

	std::vector<TDelegate<void()>> MenuCallbacks;
};
