// FBFRadialMenuController: the radial menu's controller, with the callbacks the page gave it.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include <vector>

class FBFRadialMenuController : public UBFBindingsController
{
	DECLARE_CLASS(FBFRadialMenuController, UBFBindingsController)

public:
	// Unbinds every bound callback and frees their storage.
	void UnbindDataEvents() override;

	std::vector<TDelegate<void()>> MenuCallbacks;
};
