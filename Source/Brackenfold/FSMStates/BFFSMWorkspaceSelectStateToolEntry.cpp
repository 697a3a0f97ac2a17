// The select state's tool shortcuts: each enters its tool state as a child, behind the focus the
// tool needs. The wall and frame shortcuts ask the page for its default assembly instead; the
// page's answer starts the assembly's tool state.
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDemoCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMFramePolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/FSM.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

// Starts the tool states that run as children of the select state. Plain shortcuts go straight
// through EnterToolState, which tests the focus and enters the state without user data. Wall and
// frame tools take a longer way: the shortcut sends a request through the tools manager,
// HandleBeforeAssemblyToolStart clears a tool that is still running, and a start handler then
// passes the chosen assembly to EnterAssemblyToolState. That order matters, because the new tool
// has to be entered from this state and not from inside another tool.
void UBFFSMWorkspaceSelectState::EnterToolState(const UClass* FocusGuard, UClass* StateClass)
{
	// A null guard means that the tool works under any focus. Otherwise the shortcut does nothing
	// unless the focus is on the given class.
	if (FocusGuard == nullptr || IsFocusedOn(FocusGuard))
	{
		// The tool gets no user data and an empty return method, so this state is not called back
		// when the tool ends.
		EnterChildStateNative(StateClass, nullptr, FNativeStateReturnMethod());
	}
}

// Moving needs no particular focus, hence the null guard; the rotate, scale and mirror shortcuts
// pass the same.
void UBFFSMWorkspaceSelectState::HandleMoveToolShortcut()
{
	EnterToolState(nullptr, UBFFSMMoveState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleRotateToolShortcut()
{
	EnterToolState(nullptr, UBFFSMRotateState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleScaleToolShortcut()
{
	EnterToolState(nullptr, UBFFSMScaleState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleMirrorToolShortcut()
{
	EnterToolState(nullptr, UBFFSMMirrorState::StaticClass());
}

// Needs the focus on a top-level design option, as the perimeter mass shortcut does; with a level
// focused instead, IsFocusedOn decides and the key press may have no effect.
void UBFFSMWorkspaceSelectState::HandleSpineToolShortcut()
{
	EnterToolState(UBFTopLevelDesignOptionData::StaticClass(), UBFFSMBuildingSpineDrawingState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandlePerimeterMassToolShortcut()
{
	EnterToolState(UBFTopLevelDesignOptionData::StaticClass(), UBFFSMPerimeterMassDrawingState::StaticClass());
}

// Point editing, splitting and joining pass no guard, so they can be entered whatever has the
// focus.
void UBFFSMWorkspaceSelectState::HandlePointEditToolShortcut()
{
	EnterToolState(nullptr, UBFFSMPointEditState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleSplitToolShortcut()
{
	EnterToolState(nullptr, UBFFSMSplitToolState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleJoinToolShortcut()
{
	EnterToolState(nullptr, UBFFSMJoinToolState::StaticClass());
}

// Both deck tools need the focus on a level. Unlike the wall and frame tools they are entered
// directly, without asking the page for an assembly.
void UBFFSMWorkspaceSelectState::HandleDeckPartitionToolShortcut()
{
	EnterToolState(UBFLevelData::StaticClass(), UBFFSMDeckPartitionState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleDeckPolylineToolShortcut()
{
	EnterToolState(UBFLevelData::StaticClass(), UBFFSMDeckPolylineDrawingState::StaticClass());
}

// The cross section, measure and guide tools have no focus guard either.
void UBFFSMWorkspaceSelectState::HandleCrossSectionToolShortcut()
{
	EnterToolState(nullptr, UBFFSMCrossSectionState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleMeasureToolShortcut()
{
	EnterToolState(nullptr, UBFFSMMeasureToolState::StaticClass());
}

void UBFFSMWorkspaceSelectState::HandleGuideToolShortcut()
{
	EnterToolState(nullptr, UBFFSMGuideToolState::StaticClass());
}

// The radial menu is itself a child state, so while it is open it is the machine's current state.
// HandleBeforeAssemblyToolStart has to allow for that.
void UBFFSMWorkspaceSelectState::HandleShowRadialMenu()
{
	EnterToolState(nullptr, UBFFSMRadialMenuState::StaticClass());
}

// Enters no state itself. It asks for the default assembly of the given tool and type, and the
// tool starts later, when the local hub's start event reaches one of the HandleStart methods
// below.
void UBFFSMWorkspaceSelectState::HandleDefaultAssemblyToolShortcut(EBFAssemblyTool Tool, EBFAssemblyType AssemblyType)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	// Checked here so that no request goes out without a focused level. EnterAssemblyToolState
	// checks again, because start events also reach it without this shortcut and the focus can
	// change before the answer arrives.
	if (Tools != nullptr && IsFocusedOn(UBFLevelData::StaticClass()))
	{
		Tools->RequestStartDefaultAssemblyTool(Tool, AssemblyType);
	}
}

void UBFFSMWorkspaceSelectState::HandleToggleDemoCameraMode()
{
	// Caps lock acts as a second key for this mode: with it off, the shortcut is ignored.
	if (FSlateApplication::Get().GetModifierKeys().AreCapsLocked())
	{
		EnterToolState(nullptr, UBFFSMDemoCameraState::StaticClass());
	}
}

// Brings the machine back to this state before an assembly tool starts. Bound to the local hub's
// start request, which comes ahead of the start event that carries the assembly.
void UBFFSMWorkspaceSelectState::HandleBeforeAssemblyToolStart()
{
	UFSM* Machine = GetOwner();
	if (Machine == nullptr)
	{
		return;
	}
	// Update(0) applies the return at once, so the start that follows is made from this state.
	if (auto* Creation = Cast<UBFFSMCreationToolBase>(Machine->GetCurrentState()))
	{
		// Abort comes first, while the creation tool is still the current state; only then is it
		// asked to return.
		Creation->Abort();
		Creation->ReturnFromChildState(nullptr);
		Machine->Update(0.0f);
	}
	// The current state is read again, because the update above may have changed it.
	if (auto* RadialMenu = Cast<UBFFSMRadialMenuState>(Machine->GetCurrentState()))
	{
		// An open radial menu is not expected at this point, so it is reported as an error, but it
		// is closed all the same and the start can go on.
		BF::ReportFailedAssertion(ESentryLevel::Error, "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState", 472, "Unexpected Code Entry");
		RadialMenu->ReturnFromChildState(nullptr);
		Machine->Update(0.0f);
	}
}

// Shared last step of the start handlers below, which differ only in the state class they pass.
// Without a focused level the start is dropped and no user data is created.
void UBFFSMWorkspaceSelectState::EnterAssemblyToolState(UClass* StateClass, const FBFProductAssembly& Assembly)
{
	if (!IsFocusedOn(UBFLevelData::StaticClass()))
	{
		return;
	}
	// The user data only carries the assembly into the child state. It lives in the transient
	// package with RF_Transient, so it is not saved with the project.
	auto* Data = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage(), NAME_None, RF_Transient);
	Data->Assembly = Assembly;
	// Unlike EnterToolState this passes user data, which is where the new tool state finds its
	// assembly.
	EnterChildStateNative(StateClass, Data, FNativeStateReturnMethod());
}

void UBFFSMWorkspaceSelectState::HandleStartFrameStampTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UBFFSMFrameStampToolState::StaticClass(), Assembly);
}

void UBFFSMWorkspaceSelectState::HandleStartFramePolylineTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UBFFSMFramePolylineDrawingState::StaticClass(), Assembly);
}

// Serves the local hub's rayline frame event; the wall partition handler does the same for rayline
// walls.
void UBFFSMWorkspaceSelectState::HandleStartFramePartitionTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UUBFFSMFramePartitionState::StaticClass(), Assembly);
}

void UBFFSMWorkspaceSelectState::HandleStartWallPolylineTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UBFFSMWallPolylineDrawingState::StaticClass(), Assembly);
}

void UBFFSMWorkspaceSelectState::HandleStartWallPartitionTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UUBFFSMWallPartitionState::StaticClass(), Assembly);
}

// Corridors have a start handler for walls only; its state sits outside the creation tool folders
// but is entered in the same way.
void UBFFSMWorkspaceSelectState::HandleStartWallCorridorTool(const FBFProductAssembly& Assembly)
{
	EnterAssemblyToolState(UBFFSMWallCorridorDrawingState::StaticClass(), Assembly);
}
