// The unbinding of the controllers whose callbacks the page binds.
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"

namespace
{
template <typename RangeType>
void UnbindAll(RangeType& Callbacks)
{
	for (TDelegate<void()>& Callback : Callbacks)
	{
		if (Callback.IsBound())
		{
			Callback.Unbind();
		}
	}
}
}

void FBFTitlebarController::UnbindDataEvents()
{
	UnbindAll(PageCallbacks);
}

void FBFRadialMenuController::UnbindDataEvents()
{
	UnbindAll(MenuCallbacks);
	std::vector<TDelegate<void()>>().swap(MenuCallbacks);
}

void FBFVisibilitySettingsController::UnbindDataEvents()
{
	UnbindAll(PageCallbacks);
}
