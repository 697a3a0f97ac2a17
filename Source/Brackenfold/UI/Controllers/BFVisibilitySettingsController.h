// FBFVisibilitySettingsController: the visibility settings' controller, with the page's three
// callbacks.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include <array>

class FBFVisibilitySettingsController : public UBFBindingsController
{
	DECLARE_CLASS(FBFVisibilitySettingsController, UBFBindingsController)

public:
	// Unbinds every bound callback.
	void UnbindDataEvents() override;

	std::array<TDelegate<void()>, 3> PageCallbacks;
};
