/*
 * Connects input actions, page controllers and data notifications to handlers that forward to the
 * camera control, the style manager, the data owner and other shared objects. BindInputs clears
 * leftover multicast handlers, binds every group and then marks the camera as changed;
 * UnbindInputs takes the connections down again. Handlers look up their targets when they run, so
 * a missing object is tolerated instead of being held on to. Orbit, pan and first-person
 * navigation are entered as child states above the workspace. The window-close override is
 * installed separately in BeforeActive and is not taken off by UnbindInputs, so its handler asks
 * the state machine whether a workspace is still in use.
 */
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFSentryManager.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/FSMStates/BFFSMCameraStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMFirstPersonCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"
#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFAssetDeliveryRouter.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "Source/Brackenfold/UI/Controllers/BFTitlebarController.h"
#include "Source/Brackenfold/UI/Controllers/BFToolStateController.h"
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"

namespace
{
// Lookup keys for FindController. Binding and unbinding have to use the same key, or the handlers
// would stay on the controller.
constexpr const char* CameraSettingsControllerName = "FBFCameraSettingsController";
constexpr const char* VisibilitySettingsControllerName = "FBFVisibilitySettingsController";
constexpr const char* TitlebarControllerName = "FBFTitlebarController";
constexpr const char* ToolStateControllerName = "FBFToolStateController";
constexpr const char* UserControllerName = "FBFUserController";
constexpr const char* LocalhubControllerName = "FBFLocalhubController";

// The camera actions without payload, bound on press.
using FCameraHandler = void (UBFFSMBaseWorkspaceState::*)();
// Pairs an action with the method it runs. The name is held by reference, so an entry must not
// outlive the FName it was built from; the table in BindCameraSettingsInputs is dropped as soon as
// it has been looped over.
struct FCameraAction
{
	const FName& Action;
	FCameraHandler Handler;
};
}

void UBFFSMBaseWorkspaceState::BeforeActive()
{
	Super::BeforeActive();
	// Repeated on each activation, so the override passes to the workspace state that was
	// activated last.
	InstallWindowCloseOverride();
}

void UBFFSMBaseWorkspaceState::BindInputs()
{
	// Whatever an earlier activation left on the multicast events goes first, so that each handler
	// is added once.
	RemoveNotificationHandlers();
	BindCameraSettingsInputs();
	BindVisibilitySettingsController();
	BindProjectActions();
	BindPageControllers();
	BindNotifications();
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		// This comes last because BindNotifications has just bound OnChanged; marking the camera
		// earlier could report it before this state listens.
		Control->MarkAsChanged();
	}
}

void UBFFSMBaseWorkspaceState::UnbindInputs()
{
	UnbindCameraSettingsInputs();
	UnbindVisibilitySettingsController();
	if (auto Titlebar = FindController<FBFTitlebarController>(TitlebarControllerName))
	{
		Titlebar->UnbindDataEvents();
	}
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		// RemoveAll goes by object, so this also drops handlers that a subclass added to the event
		// for this state.
		Owner->OnProjectDataChanged.RemoveAll(this);
	}
	ClearInputBindings();
	RemoveNotificationHandlers();
}

void UBFFSMBaseWorkspaceState::BindCameraSettingsInputs()
{
	if (UInputComponent* Input = GetInputComponent())
	{
		// The trailing bool is stored with the binding and handed to the handler, so one method
		// serves both undo and redo.
		Input->BindAction(BFInputActions::UndoAction, IE_Pressed, this, &ThisClass::HandleHistoryAction, true);
		Input->BindAction(BFInputActions::RedoAction, IE_Pressed, this, &ThisClass::HandleHistoryAction, false);
		const FCameraAction PressedActions[] = {
			{BFInputActions::OrbitCamera, &ThisClass::HandleEnterOrbitCamera},
			{BFInputActions::PanCamera, &ThisClass::EnterPanCameraState},
			{BFInputActions::ToggleView, &ThisClass::HandleToggleView},
			{BFInputActions::FirstPersonCameraToggle, &ThisClass::HandleEnterFirstPersonCamera},
			{BFInputActions::ModelDisplayModeToggle, &ThisClass::HandleToggleModelDisplayMode},
			{BFInputActions::OrthographicPanUp, &ThisClass::HandleOrthographicPanUp},
			{BFInputActions::OrthographicPanDown, &ThisClass::HandleOrthographicPanDown},
			{BFInputActions::OrthographicPanLeft, &ThisClass::HandleOrthographicPanLeft},
			{BFInputActions::OrthographicPanRight, &ThisClass::HandleOrthographicPanRight},
		};
		for (const FCameraAction& Entry : PressedActions)
		{
			// Through a lambda, so that the virtual EnterPanCameraState runs a subclass's override.
			Input->BindAction(Entry.Action, IE_Pressed,
				FInputActionHandlerSignature::CreateWeakLambda(this, [this, Handler = Entry.Handler] { (this->*Handler)(); }));
		}
		// The lambda calls the virtual HandleZoomCamera, so a subclass's override receives the
		// step: -1 for one step in, 1 for one step out. Unlike the actions in the table, the step
		// is taken on release.
		Input->BindAction(BFInputActions::ZoomCameraIn, IE_Released,
			FInputActionHandlerSignature::CreateWeakLambda(this, [this] { HandleZoomCamera(-1.0f); }));
		Input->BindAction(BFInputActions::ZoomCameraOut, IE_Released,
			FInputActionHandlerSignature::CreateWeakLambda(this, [this] { HandleZoomCamera(1.0f); }));
	}
	auto CameraSettings = FindController<FBFCameraSettingsController>(CameraSettingsControllerName);
	if (CameraSettings == nullptr)
	{
		return;
	}
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		// The lambda is tied to the camera control and not to this state, because the control is
		// the raw pointer it captures; the binding lapses when the control is destroyed.
		CameraSettings->OnGetCameraMode.BindWeakLambda(Control, [Control] { return Control->GetCameraMode(); });
	}
	CameraSettings->OnSetCameraMode.BindUObject(this, &ThisClass::HandleCameraModeChangeRequest);
	CameraSettings->OnSetModelDisplayMode.BindUObject(this, &ThisClass::HandleModelDisplayModeChangeRequest);
	// The style manager is looked up on each request, and the page gets Analytical while there is
	// none, so the question always has an answer.
	CameraSettings->OnGetModelDisplayMode.BindWeakLambda(this, [this] {
		UBFDataOwner* Owner = GetDataOwner();
		return Owner != nullptr && Owner->StyleManager != nullptr ? Owner->StyleManager->GetModelDisplayMode() : EBFModelDisplayMode::Analytical;
	});
}

void UBFFSMBaseWorkspaceState::BindVisibilitySettingsController()
{
	auto Visibility = FindController<FBFVisibilitySettingsController>(VisibilitySettingsControllerName);
	if (Visibility == nullptr)
	{
		return;
	}
	Visibility->OnUpdateGridSettings.BindUObject(this, &ThisClass::HandleGridSettingsUpdate);
	Visibility->OnUpdateOverlaySettings.BindUObject(this, &ThisClass::HandleOverlaySettingsUpdate);
	// Without a data owner the page receives default-constructed settings rather than no answer.
	Visibility->OnGetVisibilitySettings.BindWeakLambda(this, [this] {
		UBFDataOwner* Owner = GetDataOwner();
		return Owner != nullptr ? Owner->GetVisibilitySettings() : FBFVisibilitySettings();
	});
}

void UBFFSMBaseWorkspaceState::BindProjectActions()
{
	UInputComponent* Input = GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	Input->BindAction(BFInputActions::NewProject, IE_Pressed, this, &ThisClass::HandleNewProject);
	Input->BindAction(BFInputActions::SaveProject, IE_Pressed, this, &ThisClass::HandleSaveProject);
	Input->BindAction(BFInputActions::SaveProjectAs, IE_Pressed, this, &ThisClass::HandleSaveProjectAs);
	Input->BindAction(BFInputActions::LoadProject, IE_Pressed, this, &ThisClass::HandleLoadProject);
	Input->BindAction(BFInputActions::ToggleReferenceAbove, IE_Released, this, &ThisClass::HandleToggleReferenceAbove);
	Input->BindAction(BFInputActions::ToggleReferenceBelow, IE_Released, this, &ThisClass::HandleToggleReferenceBelow);
	Input->BindAction(BFInputActions::ToggleGridSnapMode, IE_Released, this, &ThisClass::HandleToggleGridSnapMode);
}

void UBFFSMBaseWorkspaceState::BindPageControllers()
{
	// The controllers listen to the project from here on, so the page hears of changes.
	if (UBFMainScreenUI* Screen = GetMainScreenUI())
	{
		Screen->BindControllerDataEvents();
	}
	if (auto Titlebar = FindController<FBFTitlebarController>(TitlebarControllerName))
	{
		// The titlebar runs the same handlers as the keyboard actions. These delegates hold a
		// single handler, so binding again replaces the earlier one and RemoveNotificationHandlers
		// need not deal with them.
		Titlebar->OnNewProject.BindUObject(this, &ThisClass::HandleNewProject);
		Titlebar->OnLoadProject.BindUObject(this, &ThisClass::HandleLoadProject);
		Titlebar->OnSaveProject.BindUObject(this, &ThisClass::HandleSaveProject);
		Titlebar->OnSaveProjectAs.BindUObject(this, &ThisClass::HandleSaveProjectAs);
		Titlebar->OnSaveDownloadAs.BindUObject(this, &ThisClass::HandleSaveDownloadAs);
		// Bound without an object, so neither this call nor the next depends on the state being
		// alive.
		Titlebar->OnApplyAutoScalability.BindStatic(&ThisClass::HandleApplyAutoScalability);
		Titlebar->OnResetAutoScalability.BindStatic(&ThisClass::HandleResetAutoScalability);
		Titlebar->OnRedo.BindUObject(this, &ThisClass::HandleHistoryAction, false);
		Titlebar->OnUndo.BindUObject(this, &ThisClass::HandleHistoryAction, true);
		Titlebar->OnAssetReloadRequested.BindUObject(this, &ThisClass::HandleAssetReload);
	}
	if (auto ToolState = FindController<FBFToolStateController>(ToolStateControllerName))
	{
		// The cursor travels as an int32 and is cast back in HandleSetCurrentCursor, which keeps
		// EMouseCursor out of this class's header.
		ToolState->OnSetCurrentCursor.BindWeakLambda(this, [this](EMouseCursor::Type Cursor) { HandleSetCurrentCursor(static_cast<int32>(Cursor)); });
	}
	if (auto User = FindController<FBFUserController>(UserControllerName))
	{
		// OnUserSet is multicast: adding does not replace. RemoveNotificationHandlers has to take
		// this handler off before the next bind, or it would run twice for one event.
		User->OnUserSet.AddUObject(this, &ThisClass::HandleUserSet);
	}
	if (auto Localhub = FindController<FBFLocalhubController>(LocalhubControllerName))
	{
		Localhub->OnAssetFulfillment.BindUObject(this, &ThisClass::HandleAssetFulfillment);
		Localhub->OnDesignOptionReordered.BindUObject(this, &ThisClass::HandleDesignOptionReordered);
	}
}

void UBFFSMBaseWorkspaceState::BindNotifications()
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		// OnChanged holds one handler, so the next bind replaces this one and no removal step is
		// needed beforehand.
		Control->OnChanged.BindUObject(this, &ThisClass::HandleCameraChanged);
	}
	if (UBFDataOwner* Owner = GetDataOwner(); Owner != nullptr && Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->OnProjectHistoryChanged.AddUObject(this, &ThisClass::HandleProjectHistoryChanged);
	}
	if (UBFFocusManager* Focus = GetFocusManager())
	{
		Focus->OnFocusChanged.AddUObject(this, &ThisClass::HandleFocusChanged);
		Focus->OnCurrentFocusChanged.AddUObject(this, &ThisClass::HandleCurrentFocusChanged);
	}
	// This event belongs to the process and not to the project or the page, so a handler left on
	// it would go on running after the state became inactive.
	FCoreUObjectDelegates::GetPostGarbageCollect().AddUObject(this, &ThisClass::HandlePostGarbageCollect);
}

// The counterpart of the multicast additions in BindNotifications and of OnUserSet in
// BindPageControllers; a new addition there needs its RemoveAll here. Removing when nothing was
// added has no effect, which is why BindInputs can call this on the first activation too.
void UBFFSMBaseWorkspaceState::RemoveNotificationHandlers()
{
	if (auto User = FindController<FBFUserController>(UserControllerName))
	{
		User->OnUserSet.RemoveAll(this);
	}
	if (UBFDataOwner* Owner = GetDataOwner(); Owner != nullptr && Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->OnProjectHistoryChanged.RemoveAll(this);
	}
	if (UBFFocusManager* Focus = GetFocusManager())
	{
		Focus->OnFocusChanged.RemoveAll(this);
		Focus->OnCurrentFocusChanged.RemoveAll(this);
	}
	FCoreUObjectDelegates::GetPostGarbageCollect().RemoveAll(this);
}

void UBFFSMBaseWorkspaceState::UnbindCameraSettingsInputs()
{
	// This empties the whole input component, not just the camera actions. A subclass that calls
	// this method alone also loses the project, snapping and reference actions and has to bind
	// again what it still needs.
	ClearInputBindings();
	if (auto CameraSettings = FindController<FBFCameraSettingsController>(CameraSettingsControllerName))
	{
		CameraSettings->UnbindDataEvents();
	}
}

void UBFFSMBaseWorkspaceState::UnbindVisibilitySettingsController()
{
	if (auto Visibility = FindController<FBFVisibilitySettingsController>(VisibilitySettingsControllerName))
	{
		Visibility->UnbindDataEvents();
	}
}

void UBFFSMBaseWorkspaceState::ClearInputBindings()
{
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->ClearActionBindings();
		// BindInputs in this class adds no axes, so this covers axes that other code bound on the
		// same component.
		Input->AxisBindings.clear();
	}
}

void UBFFSMBaseWorkspaceState::EnterPanCameraState()
{
	EnterCameraState(UBFFSMPanCameraState::StaticClass());
}

void UBFFSMBaseWorkspaceState::HandleEnterOrbitCamera()
{
	EnterCameraState(UBFFSMOrbitCameraState::StaticClass());
}

void UBFFSMBaseWorkspaceState::EnterCameraState(UClass* CameraStateClass)
{
	// The mode is read once, at entry, and travels in a transient object that is not saved with
	// the project. A camera state derived from UBFFSMBaseCameraState reads it back through
	// GetEnteredCameraMode, which has the same Perspective fallback.
	auto* Data = NewObject<UBFFSMCameraStateUserData>(GetTransientPackage(), NAME_None, RF_Transient);
	UBFCameraControlComponent* Control = GetCameraControl();
	Data->CameraMode = Control != nullptr ? Control->GetCameraMode() : EBFCameraMode::Perspective;
	// The workspace has nothing to do when the camera child returns, so the return callback is
	// empty.
	EnterChildStateNative(CameraStateClass, Data, FNativeStateReturnMethod::CreateLambda([](UObject*) {}));
}

void UBFFSMBaseWorkspaceState::HandleZoomCamera(float Amount)
{
	UBFCameraControlComponent* Control = GetCameraControl();
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (Control == nullptr || Controller == nullptr)
	{
		return;
	}
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		// Told before the camera moves, so that the tools manager already knows of the zoom when
		// Zoom takes effect.
		Tools->SetCameraZooming();
	}
	Control->Zoom(Controller->LastMouseTrace, Amount);
}

void UBFFSMBaseWorkspaceState::HandleToggleView()
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->ToggleCameraMode();
	}
}

void UBFFSMBaseWorkspaceState::HandleEnterFirstPersonCamera()
{
	UBFCameraControlComponent* Control = GetCameraControl();
	if (Control != nullptr && Control->GetCameraMode() == EBFCameraMode::Perspective)
	{
		// No user data is needed, since the test above leaves Perspective as the only possible
		// mode. In the other modes the key does nothing.
		EnterChildStateNative(UBFFSMFirstPersonCameraState::StaticClass(), nullptr, {});
	}
}

void UBFFSMBaseWorkspaceState::HandleToggleModelDisplayMode()
{
	// The toggle also requires a camera pawn, although it does not use it; the page's request in
	// HandleModelDisplayModeChangeRequest needs only the style manager.
	if (UBFDataOwner* Owner = GetDataOwner(); Owner != nullptr && Owner->StyleManager != nullptr && GetBFCameraPawn() != nullptr)
	{
		Owner->StyleManager->ToggleModelDisplayMode();
	}
}

// An FCameraHandler takes no arguments, so each direction has its own small method that supplies
// the value to PanOrthographic.
void UBFFSMBaseWorkspaceState::HandleOrthographicPanUp()
{
	PanOrthographic(EBFOrdinalPanDirection::Up);
}

void UBFFSMBaseWorkspaceState::HandleOrthographicPanDown()
{
	PanOrthographic(EBFOrdinalPanDirection::Down);
}

void UBFFSMBaseWorkspaceState::HandleOrthographicPanLeft()
{
	PanOrthographic(EBFOrdinalPanDirection::Left);
}

void UBFFSMBaseWorkspaceState::HandleOrthographicPanRight()
{
	PanOrthographic(EBFOrdinalPanDirection::Right);
}

void UBFFSMBaseWorkspaceState::PanOrthographic(EBFOrdinalPanDirection Direction)
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		Control->PerformOrthographicOrdinalPan(Direction);
	}
}

void UBFFSMBaseWorkspaceState::HandleCameraModeChangeRequest(EBFCameraMode Mode)
{
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	UBFCameraControlComponent* Control = GetCameraControl();
	// A request for the current mode stops here, so asking for Plan while in Plan adds no second
	// entry to the camera history.
	if (Pawn == nullptr || Control == nullptr || Control->GetCameraMode() == Mode)
	{
		return;
	}
	Control->SetCameraMode(Mode);
	// Recorded after the switch, so that the entry is made with the new mode in place.
	Pawn->AddToCameraHistory();
}

void UBFFSMBaseWorkspaceState::HandleModelDisplayModeChangeRequest(EBFModelDisplayMode Mode)
{
	if (UBFDataOwner* Owner = GetDataOwner(); Owner != nullptr && Owner->StyleManager != nullptr)
	{
		Owner->StyleManager->SetModelDisplayMode(Mode);
	}
}

void UBFFSMBaseWorkspaceState::HandleGridSettingsUpdate(const FBFGridSnapSettings& Settings)
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->SetGridSnapSettings(Settings);
	}
}

void UBFFSMBaseWorkspaceState::HandleOverlaySettingsUpdate(const FBFOverlaySettings& Settings)
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->SetOverlaySettings(Settings);
	}
}

void UBFFSMBaseWorkspaceState::HandleSetCurrentCursor(int32 CursorId)
{
	if (UBFGameViewportClient* Client = GetViewportClient())
	{
		// The optional passed here always holds a value, so this handler sets an override and
		// never clears one.
		Client->SetCursorOverride(std::optional<EMouseCursor::Type>(static_cast<EMouseCursor::Type>(CursorId)));
	}
}

void UBFFSMBaseWorkspaceState::HandleUserSet(const std::string& UserId, const std::string& Name, const std::string& Email)
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (Controller != nullptr && Controller->SentryManager != nullptr)
	{
		Controller->SentryManager->SetUser(UserId, Name, Email);
	}
}

void UBFFSMBaseWorkspaceState::HandleAssetReload()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (Controller != nullptr && Controller->MeshAssetCache != nullptr)
	{
		Controller->MeshAssetCache->ReloadAssets();
	}
}

void UBFFSMBaseWorkspaceState::HandleCameraChanged(const FBFProjectCameraViews& Views)
{
	UBFProjectData* Project = GetProjectData();
	if (Project != nullptr && Project->AppState != nullptr)
	{
		// A plain assignment that overwrites the earlier views; this handler adds no undo step for
		// a camera move.
		Project->AppState->CameraViews = Views;
	}
}

void UBFFSMBaseWorkspaceState::HandleProjectHistoryChanged()
{
	if (UBFCameraControlComponent* Control = GetCameraControl())
	{
		// The views are not copied here. The camera is only marked, and the copy into the project
		// is made by HandleCameraChanged when OnChanged fires.
		Control->MarkAsChanged();
	}
}

void UBFFSMBaseWorkspaceState::HandleFocusChanged()
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Owner == nullptr || Owner->CommonRenderGlobals == nullptr || Focus == nullptr || Project == nullptr)
	{
		return;
	}
	// The flag is written on each focus change and so is cleared as well as set: a chain with one
	// focusable gives false, one with two gives true.
	Owner->CommonRenderGlobals->bUseIsolationFocus = Focus->GetFocusChain(Project).GetFocusables(Project).size() > 1;
}

void UBFFSMBaseWorkspaceState::HandleCurrentFocusChanged()
{
	// The tool state ends before the plan camera moves, and it ends even when the pawn, the focus
	// manager or the project is missing.
	ReturnFromToolState();
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Pawn != nullptr && Focus != nullptr && Project != nullptr)
	{
		Pawn->SetPlanHeightFromFocus(Focus->GetFocusChain(Project), Project);
	}
}

void UBFFSMBaseWorkspaceState::HandlePostGarbageCollect()
{
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (Controller != nullptr)
	{
		FBFAssetDeliveryRouter::HandlePostGarbageCollect(GetProjectData(), Controller->ImageAssetCache);
	}
}

void UBFFSMBaseWorkspaceState::ReturnFromToolState()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	// The return is skipped only while a valid select tool is active. A missing tools manager or
	// an invalid tool counts as a tool state to be ended. The order matters: the manager and the
	// tool are tested before IsA dereferences them.
	if (Tools == nullptr || !IsValid(Tools->ActiveTool.Get()) || !Tools->ActiveTool->IsA<UBFSelectTool>())
	{
		ReturnFromChildState(nullptr);
	}
}

void UBFFSMBaseWorkspaceState::InstallWindowCloseOverride()
{
	UBFGameViewportClient* Client = GetViewportClient();
	std::shared_ptr<SWindow> Window = Client != nullptr ? Client->GetWindow() : nullptr;
	// Without a viewport client or a window nothing is installed, and the next activation tries
	// again.
	if (Window != nullptr)
	{
		Window->SetRequestDestroyWindowOverride(SWindow::FRequestDestroyWindowOverride::CreateUObject(this, &ThisClass::HandleWindowCloseRequest));
	}
}

// The test goes by class and not by this object. The override may belong to one workspace state
// while another is running, and closing has to ask in that case too.
bool UBFFSMBaseWorkspaceState::IsWorkspaceInUse() const
{
	const UFSM* Machine = GetOwner();
	if (Machine == nullptr)
	{
		return false;
	}
	if (Machine->GetCurrentState() != nullptr && Machine->GetCurrentState()->IsA<UBFFSMBaseWorkspaceState>())
	{
		return true;
	}
	// A child that is not itself a workspace state fails the test above. With such a camera child
	// over a tool state, the tool state is found here among the suspended ones and the answer is
	// still true.
	for (const UFSMState* Parent : Machine->GetSuspendedStates())
	{
		if (Parent != nullptr && Parent->IsA<UBFFSMBaseWorkspaceState>())
		{
			return true;
		}
	}
	return false;
}

void UBFFSMBaseWorkspaceState::HandleWindowCloseRequest(const std::shared_ptr<SWindow>& Window)
{
	// The override stays installed while a child runs above the workspace, so that closing then
	// asks as well; once no workspace state is in use the window closes as it would without it.
	UBFDataOwner* Owner = GetDataOwner();
	// The operands run from left to right, so the user is asked only when a workspace is in use
	// and there is a data owner. A false answer from the prompt leaves the window open, because
	// the return skips the destroy request below.
	if (IsWorkspaceInUse() && Owner != nullptr && !Owner->PromptSaveUnsavedChanges())
	{
		return;
	}
	// The override takes the place of the window's own handling of the request, so the destruction
	// has to be asked for here; otherwise the window would stay open.
	FSlateApplication::Get().RequestDestroyWindow(Window);
}

IMPLEMENT_CLASS(UBFFSMBaseWorkspaceState, "/Script/Brackenfold")
{
	// Marks the class as abstract for the object system, so only concrete subclasses are meant to
	// be created as states.
	Class.Flags(CLASS_Abstract);
}
