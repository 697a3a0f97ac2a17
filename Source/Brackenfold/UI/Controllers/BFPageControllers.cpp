// The unbinding of the controllers whose delegates the state machine binds.
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"

// The base class's unbinding is not called here, so the delegates named in the body are the ones
// released.
void FBFTitlebarController::UnbindDataEvents()
{
	// The list holds addresses so that each pass unbinds the member itself; a list of delegates
	// would hold copies and leave the members bound.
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

void FBFVisibilitySettingsController::UnbindDataEvents()
{
	OnGetVisibilitySettings.Unbind();
	OnUpdateGridSettings.Unbind();
	OnUpdateOverlaySettings.Unbind();
}
