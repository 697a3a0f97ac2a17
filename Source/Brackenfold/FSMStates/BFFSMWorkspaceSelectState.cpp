/*
 * Keeps the select tool running and turns its drags, the input actions and the page's events into
 * handler calls and child states. Activation makes the tool active, binds everything and only then
 * starts the tool. Actions go onto the input component, while the two drag handlers go onto the
 * tool itself, which is remembered weakly so that they can be taken off again later. A drag packs
 * its cursor into a user data object and enters the child state with it. The small helpers for
 * focus, page and undo serve the handlers and tolerate missing objects.
 */
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/UI/BFHTMLUI.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
// The actions bound on press without payload.
using FHandler = void (UBFFSMWorkspaceSelectState::*)();
// One table row for a handler without parameters. Actions that pass a payload, such as a selection
// mode, do not fit FHandler and are bound by direct calls.
struct FActionRow
{
	// A reference, not a copy, so a row must not outlive the name it was built from. The tables
	// here are local and read within the function that fills them.
	const FName& Action;
	EInputEvent Event;
	FHandler Handler;
};
}

UBFFSMWorkspaceSelectState::UBFFSMWorkspaceSelectState()
{
	UIMode = EFSMUIMode::ReplaceIfDifferent;
	UIWidgetClass = UBFMainScreenUI::StaticClass();
}

void UBFFSMWorkspaceSelectState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		Tools->BeginUsingTool(UBFSelectTool::StaticClass(), FText());
	}
	SetInputModeUI();
	// Must follow BeginUsingTool, because BindSelectToolDrags takes the tool from ActiveTool, and
	// must precede StartActiveTool, so that the drag handlers are in place when the tool starts.
	BindInputs();
	if (Tools != nullptr)
	{
		ABFPlayerControllerV2* Controller = GetBFPlayerController();
		// Without a controller the tool starts from a default cursor context.
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMWorkspaceSelectState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

// Without an input component the two action steps do nothing, but the tool's drags and the page's
// events are still bound.
void UBFFSMWorkspaceSelectState::BindInputs()
{
	Super::BindInputs();
	BindSelectActions();
	BindToolShortcuts();
	BindSelectToolDrags();
	BindUIEvents();
}

void UBFFSMWorkspaceSelectState::UnbindInputs()
{
	Super::UnbindInputs();
	// The base takes this state's handlers off the data owner's project change as well.
	UnbindUIEvents();
	// Uses the remembered tool, so it works even when another tool has become active by now.
	UnbindSelectToolDrags();
}

void UBFFSMWorkspaceSelectState::BindSelectActions()
{
	UInputComponent* Input = GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	using namespace BFInputActions;
	Input->BindAction(Tab, IE_Pressed, this, &ThisClass::HandleTab);
	// One handler serves the three select actions, and the payload tells it which mode was
	// pressed. The releases need no mode and therefore stand in the table below.
	Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleSelectPressed, EBFSelectionMode::Exclusive);
	Input->BindAction(SelectAdditive, IE_Pressed, this, &ThisClass::HandleSelectPressed, EBFSelectionMode::Additive);
	Input->BindAction(SelectToggle, IE_Pressed, this, &ThisClass::HandleSelectPressed, EBFSelectionMode::Toggle);
	const FActionRow Rows[] = {
		{SelectExclusive, IE_Released, &ThisClass::HandleSelectReleased},
		{SelectAdditive, IE_Released, &ThisClass::HandleSelectReleased},
		{SelectToggle, IE_Released, &ThisClass::HandleSelectReleased},
		{ToggleFuseMode, IE_Released, &ThisClass::HandleToggleFuseMode},
		{CopyShortcut, IE_Pressed, &ThisClass::HandleCopy},
		{CutShortcut, IE_Pressed, &ThisClass::HandleCut},
		{PasteShortcut, IE_Pressed, &ThisClass::HandlePaste},
		{BringToFront, IE_Pressed, &ThisClass::HandleBringToFront},
		{SendToBack, IE_Pressed, &ThisClass::HandleSendToBack},
		{ZoomSelected, IE_Pressed, &ThisClass::HandleZoomSelected},
		{SelectExclusive, IE_DoubleClick, &ThisClass::HandleFocusDoubleClick},
	};
	for (const FActionRow& Row : Rows)
	{
		Input->BindAction(Row.Action, Row.Event, this, Row.Handler);
	}
	// The flag is read at binding time, so a change of it shows only after the next BindInputs.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::CameraHistory))
	{
		Input->BindAction(UndoViewport, IE_Pressed, this, &ThisClass::HandleUndoViewport);
	}
	Input->BindAction(DeleteSelected, IE_Pressed, this, &ThisClass::HandleDeleteSelected);
}

void UBFFSMWorkspaceSelectState::BindToolShortcuts()
{
	UInputComponent* Input = GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	using namespace BFInputActions;
	const FActionRow Shortcuts[] = {
		{MoveToolShortcut, IE_Pressed, &ThisClass::HandleMoveToolShortcut},
		{RotateToolShortcut, IE_Pressed, &ThisClass::HandleRotateToolShortcut},
		{ScaleToolShortcut, IE_Pressed, &ThisClass::HandleScaleToolShortcut},
		{MirrorToolShortcut, IE_Pressed, &ThisClass::HandleMirrorToolShortcut},
		{BuildingSpineDrawingToolShortcut, IE_Pressed, &ThisClass::HandleSpineToolShortcut},
		{BuildingPerimeterMassDrawingToolShortcut, IE_Pressed, &ThisClass::HandlePerimeterMassToolShortcut},
		{PointEditToolShortcut, IE_Pressed, &ThisClass::HandlePointEditToolShortcut},
		{SplitToolShortcut, IE_Pressed, &ThisClass::HandleSplitToolShortcut},
		{JoinToolShortcut, IE_Pressed, &ThisClass::HandleJoinToolShortcut},
	};
	for (const FActionRow& Row : Shortcuts)
	{
		Input->BindAction(Row.Action, Row.Event, this, Row.Handler);
	}
	// The payload is the tool kind followed by the assembly type, and the pair picks the result:
	// Rayline with WallAssembly stands for a wall partition, Rayline with FrameAssembly for a
	// frame partition. A swapped or wrong pair would ask the page for another default assembly.
	Input->BindAction(WallCorridorDrawingToolShortcut, IE_Pressed, this, &ThisClass::HandleDefaultAssemblyToolShortcut,
		EBFAssemblyTool::Corridor, EBFAssemblyType::WallAssembly);
	Input->BindAction(WallPartitionToolShortcut, IE_Pressed, this, &ThisClass::HandleDefaultAssemblyToolShortcut,
		EBFAssemblyTool::Rayline, EBFAssemblyType::WallAssembly);
	Input->BindAction(WallPolyLineDrawToolShortcut, IE_Pressed, this, &ThisClass::HandleDefaultAssemblyToolShortcut,
		EBFAssemblyTool::Polyline, EBFAssemblyType::WallAssembly);
	// The deck shortcuts have handlers of their own and pass no payload.
	Input->BindAction(DeckPartitionToolShortcut, IE_Pressed, this, &ThisClass::HandleDeckPartitionToolShortcut);
	Input->BindAction(DeckPolylineToolShortcut, IE_Pressed, this, &ThisClass::HandleDeckPolylineToolShortcut);
	Input->BindAction(FramePartitionDrawToolShortcut, IE_Pressed, this, &ThisClass::HandleDefaultAssemblyToolShortcut,
		EBFAssemblyTool::Rayline, EBFAssemblyType::FrameAssembly);
	Input->BindAction(FramePolyLineDrawToolShortcut, IE_Pressed, this, &ThisClass::HandleDefaultAssemblyToolShortcut,
		EBFAssemblyTool::Polyline, EBFAssemblyType::FrameAssembly);
	const FActionRow LastShortcuts[] = {
		{CrossSectionToolShortcut, IE_Pressed, &ThisClass::HandleCrossSectionToolShortcut},
		{MeasureToolShortcut, IE_Pressed, &ThisClass::HandleMeasureToolShortcut},
		{GuideToolShortcut, IE_Pressed, &ThisClass::HandleGuideToolShortcut},
		{ShowRadialMenu, IE_Pressed, &ThisClass::HandleShowRadialMenu},
	};
	for (const FActionRow& Row : LastShortcuts)
	{
		Input->BindAction(Row.Action, Row.Event, this, Row.Handler);
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DemoHelpers))
	{
		// Bound on release, unlike the tool shortcuts above, which act on press.
		Input->BindAction(ToggleDemoCameraMode, IE_Released, this, &ThisClass::HandleToggleDemoCameraMode);
	}
}

// The handlers go onto the select tool once: a tool that keeps living through an activation (a
// camera child or a radial menu closed without a tool in between) does not hold them twice.
void UBFFSMWorkspaceSelectState::BindSelectToolDrags()
{
	// Comes before the check of the active tool, so when that is no select tool the previous one
	// still loses the handlers and BoundSelectTool stays empty.
	UnbindSelectToolDrags();
	UBFSelectTool* Tool = GetActiveSelectTool();
	if (Tool == nullptr)
	{
		return;
	}
	Tool->OnDragHoveredStarted.AddUObject(this, &ThisClass::HandleDragHoveredStarted);
	Tool->OnDragSelectStarted.AddUObject(this, &ThisClass::HandleDragSelectStarted);
	// Remembered for UnbindSelectToolDrags, which could not find this tool through the tools
	// manager once another one is active.
	BoundSelectTool = Tool;
}

// Does nothing harmful when repeated: the weak pointer is empty after the first call or once the
// tool is destroyed. RemoveAll takes off every handler this state has on the two events.
void UBFFSMWorkspaceSelectState::UnbindSelectToolDrags()
{
	if (UBFSelectTool* Tool = BoundSelectTool.Get())
	{
		Tool->OnDragHoveredStarted.RemoveAll(this);
		Tool->OnDragSelectStarted.RemoveAll(this);
	}
	BoundSelectTool.Reset();
}

// Null while another kind of tool is active, not only when there is no tools manager.
UBFSelectTool* UBFFSMWorkspaceSelectState::GetActiveSelectTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFSelectTool>(Tools->ActiveTool.Get()) : nullptr;
}

// Derived classes count as well, since the test is IsA. A missing focus manager, project, class or
// tip gives false, so a guard built on this refuses by default.
bool UBFFSMWorkspaceSelectState::IsFocusedOn(const UClass* Class)
{
	UBFFocusManager* FocusManager = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (FocusManager == nullptr || Project == nullptr || Class == nullptr)
	{
		return false;
	}
	const UBFBaseDataObject* Tip = FocusManager->GetFocusChain(Project).GetTipObject(Project);
	return Tip != nullptr && Tip->IsA(Class);
}

// Null when no state machine exists or the page shown is not an HTML page.
UBFHTMLUI* UBFFSMWorkspaceSelectState::GetCurrentHTMLUI() const
{
	const UUIFSM* Machine = GetUIFSM();
	return Machine != nullptr ? Cast<UBFHTMLUI>(Machine->GetCurrentUI()) : nullptr;
}

void UBFFSMWorkspaceSelectState::NotifyDataClassChanged(const UClass* Class)
{
	if (UBFHTMLUI* Page = GetCurrentHTMLUI())
	{
		// FindOrAdd creates the event for a class nobody has subscribed to yet, and the broadcast
		// then reaches no one. The const_cast only matches the map's key type.
		Page->ClassChangeEvents.FindOrAdd(const_cast<UClass*>(Class)).Broadcast();
	}
}

// Call it before the change, since the history stores the state as it is at that moment. Without a
// tools manager or history no step is saved, and the caller carries on without notice.
void UBFFSMWorkspaceSelectState::SaveUndoStep(const std::string& Description)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (UBFProjectHistoryData* History = Tools != nullptr ? Tools->GetProjectHistory() : nullptr)
	{
		History->SaveStateBeforeModification(Description, nullptr, GetProjectData(), nullptr, /*bClearRedo=*/true);
	}
}

void UBFFSMWorkspaceSelectState::HandleDragHoveredStarted(FBFCursorContext CursorContext)
{
	auto* UserData = NewObject<UBFFSMDragStateUserData>(GetTransientPackage());
	UserData->CursorContext = CursorContext;
	// The empty return method means this state gets no callback when the drag ends.
	EnterChildStateNative(UBFFSMDragState::StaticClass(), UserData, FNativeStateReturnMethod());
}

void UBFFSMWorkspaceSelectState::HandleDragSelectStarted(FBFCursorContext CursorContext, EBFSelectionMode Mode)
{
	// With the selection refactor on, this drag enters no marquee state.
	if (BFDataUtils::IsSelectionRefactorEnabled())
	{
		return;
	}
	// A focused level is enough by itself; the MarqueeZoom flag matters only when the focus tip is
	// something else, for example a building.
	if (!IsFocusedOn(UBFLevelData::StaticClass()) && !FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::MarqueeZoom))
	{
		return;
	}
	auto* UserData = NewObject<UBFFSMMarqueeSelectStateUserData>(GetTransientPackage());
	UserData->CursorContext = CursorContext;
	// The user data holds the mode as an int32, so its reader has to cast it back to
	// EBFSelectionMode.
	UserData->SelectionMode = static_cast<int32>(Mode);
	EnterChildStateNative(UBFFSMMarqueeSelectState::StaticClass(), UserData, FNativeStateReturnMethod());
}

IMPLEMENT_CLASS(UBFFSMWorkspaceSelectState, "/Script/Brackenfold")
{
}
