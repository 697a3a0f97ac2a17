// FBFVisibilitySettingsController: the visibility settings' controller, with the page's three
// callbacks.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFGenericBindingsController.h"

#include <array>

class FBFVisibilitySettingsController : public TBFGenericBindingsController<FBFIdText, TBFAnyObjectId<true>>
{
public:
	using TBFGenericBindingsController::TBFGenericBindingsController;

	std::string GetTypeName() const override { return "FBFVisibilitySettingsController"; }
	// Unbinds every bound callback.
	void UnbindDataEvents() override;

	std::array<TDelegate<void()>, 3> PageCallbacks;
};
