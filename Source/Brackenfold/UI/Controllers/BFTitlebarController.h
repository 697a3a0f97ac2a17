// FBFTitlebarController: the title bar's controller: an "update" for every payload-free event of
// the data owner's objects it follows, and the page's nine callbacks.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <array>

class FBFTitlebarController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFTitlebarController"; }
	// Unbinds every bound callback.
	void UnbindDataEvents() override;

	void HandleDataEvent() { SendUpdate(); }

	std::array<TDelegate<void()>, 9> PageCallbacks;
};
