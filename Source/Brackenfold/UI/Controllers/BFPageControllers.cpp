// The unbinding of the controllers whose delegates the state machine binds.
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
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
	for (TDelegate<void()>* Callback : {&OnNewProject, &OnLoadProject, &OnSaveProject, &OnSaveProjectAs, &OnUndo, &OnRedo,
			 &OnAssetReloadRequested, &OnApplyAutoScalability, &OnResetAutoScalability})
	{
		Callback->Unbind();
	}
	OnSaveDownloadAs.Unbind();
}

void FBFCameraSettingsController::UnbindDataEvents()
{
	OnSetCameraMode.Unbind();
	OnGetCameraMode.Unbind();
	OnSetModelDisplayMode.Unbind();
	OnGetModelDisplayMode.Unbind();
}

void FBFRadialMenuController::UnbindDataEvents()
{
	UnbindAll(MenuCallbacks);
	std::vector<TDelegate<void()>>().swap(MenuCallbacks);
}

void FBFVisibilitySettingsController::UnbindDataEvents()
{
	OnGetVisibilitySettings.Unbind();
	OnUpdateGridSettings.Unbind();
	OnUpdateOverlaySettings.Unbind();
}
