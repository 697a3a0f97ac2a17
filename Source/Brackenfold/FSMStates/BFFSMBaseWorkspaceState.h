// UBFFSMBaseWorkspaceState: the abstract base of every state in which the user works on the
// project (the workspace select state, the tool states, the demo camera). It gives all of them the
// same camera navigation, project file commands, undo and redo, snapping and reference toggles,
// page settings and window-close protection. A concrete state's BeforeActive runs the base and
// then BindInputs; its AfterInactive runs the base and then UnbindInputs.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFLevelReferenceModeFlags.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Enums/BFOrdinalPanDirection.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SWindow;
class UBFTopLevelDesignOptionData;
struct FBFGridSnapSettings;
struct FBFLocalhubGltfAssetGet;
struct FBFOverlaySettings;
struct FBFProjectCameraViews;
struct FBFSaveDownloadAsRequest;

class UBFFSMBaseWorkspaceState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMBaseWorkspaceState, UBaseUIFSMState)

public:
	// The page handling, then the window-close protection.
	void BeforeActive() override;

	// The camera, project and snapping actions, the page controllers' events and the camera,
	// history, focus and collection notifications; then the page hears the current camera.
	virtual void BindInputs();
	// Empties the input component, unbinds the page controllers and removes every handler of the
	// state from the events BindInputs added to, so that re-entering binds each once.
	virtual void UnbindInputs();
	// "PanCamera": the pan child state, entered with the current camera mode.
	virtual void EnterPanCameraState();
	// One zoom step about the point under the mouse; negative zooms in.
	virtual void HandleZoomCamera(float Amount);

	// The camera actions.
	void HandleEnterOrbitCamera();
	// Perspective to Plan, Plan and Parallel to Perspective.
	void HandleToggleView();
	// The first-person child state, from Perspective only.
	void HandleEnterFirstPersonCamera();
	void HandleToggleModelDisplayMode();
	void HandleOrthographicPanUp();
	void HandleOrthographicPanDown();
	void HandleOrthographicPanLeft();
	void HandleOrthographicPanRight();

	// The page controllers' events.
	// A mode other than the current one becomes current and is recorded in the camera history.
	void HandleCameraModeChangeRequest(EBFCameraMode Mode);
	void HandleModelDisplayModeChangeRequest(EBFModelDisplayMode Mode);
	void HandleGridSettingsUpdate(const FBFGridSnapSettings& Settings);
	void HandleOverlaySettingsUpdate(const FBFOverlaySettings& Settings);
	void HandleSetCurrentCursor(int32 CursorId);
	void HandleUserSet(const std::string& UserId, const std::string& Name, const std::string& Email);
	void HandleAssetReload();

	// The notifications.
	// The camera snapshot becomes the project's camera views.
	void HandleCameraChanged(const FBFProjectCameraViews& Views);
	void HandleProjectHistoryChanged();
	// Isolation rendering while the focus chain holds more than one focusable object.
	void HandleFocusChanged();
	// A running tool state ends; the plan camera goes over the innermost focused level.
	void HandleCurrentFocusChanged();
	void HandlePostGarbageCollect();

	// The project and application handlers.
	// After the unsaved-changes question: a new shared document and the default camera.
	void HandleNewProject();
	void HandleLoadProject();
	void HandleSaveProject();
	void HandleSaveProjectAs();
	// The page's file: saved where the user chooses, decoded and written on a worker. Contents
	// that are not Base64 or a failed write are reported and leave the file as it was.
	void HandleSaveDownloadAs(const FBFSaveDownloadAsRequest& Request);
	// Undo (true) or redo (false); a running tool state ends first.
	void HandleHistoryAction(bool bUndo);
	// The hardware benchmark's quality levels applied and saved; the default levels applied and
	// saved. No state of their own.
	static void HandleApplyAutoScalability();
	static void HandleResetAutoScalability();
	void HandleToggleGridSnapMode();
	void HandleToggleReferenceAbove();
	void HandleToggleReferenceBelow();
	// An asset the page delivered goes to the cache of its type.
	void HandleAssetFulfillment(const FBFLocalhubGltfAssetGet& Message);
	// The design options in the page's order, as one undoable step.
	void HandleDesignOptionReordered(const std::vector<UBFTopLevelDesignOptionData*>& DesignOptions);

	// The window's close request while the override is installed: asks about unsaved changes
	// whenever a workspace state is current or suspended under a child, and destroys the window
	// only when the answer lets it go.
	void HandleWindowCloseRequest(const std::shared_ptr<SWindow>& Window);

protected:
	void BindCameraSettingsInputs();
	void BindVisibilitySettingsController();
	void UnbindCameraSettingsInputs();
	void UnbindVisibilitySettingsController();
	// Empties the input component's action and axis bindings.
	void ClearInputBindings();

private:
	void BindProjectActions();
	void BindPageControllers();
	void BindNotifications();
	void RemoveNotificationHandlers();
	void InstallWindowCloseOverride();
	// Whether the machine's current state or one of the parents suspended under it is a workspace
	// state.
	bool IsWorkspaceInUse() const;
	// Ends a running tool state: a return when the active tool is not the select tool.
	void ReturnFromToolState();
	// The orbit or pan child state, entered with the current camera mode.
	void EnterCameraState(UClass* CameraStateClass);
	void PanOrthographic(EBFOrdinalPanDirection Direction);
	void ToggleLineReferenceFlag(EBFLevelReferenceModeFlags Flag, std::string_view TraceName);
};
