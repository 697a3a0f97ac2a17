/*
 * Drives a pivot tool through its phases for the states that derive from it. Entry starts the tool
 * named by GetToolClass, or keeps the one already running, and BindInputs connects the input
 * actions and the tool's finished event. Each click is then read according to the tool's current
 * phase, and the finished event returns to the parent. BoundTool remembers which tool was
 * subscribed to, so that leaving unsubscribes from that same one.
 */
#include "Source/Brackenfold/FSMStates/BFFSMPivotTransformState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMTransformClickContext.h"
#include "Source/Brackenfold/Tools/BFPivotTransformTool.h"

void UBFFSMPivotTransformState::BeforeActive()
{
	UBFFSMBaseWorkspaceState::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Back from a camera child the tool is still the active one and keeps its gesture.
	const bool bNewTool = Tools->BeginUsingTool(GetToolClass(), FText()) != nullptr;
	// Comes after BeginUsingTool, since it subscribes to the active tool, and before
	// StartActiveTool, so that a finish during the start is heard.
	BindInputs();
	if (bNewTool)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMPivotTransformState::AfterInactive()
{
	UBFFSMBaseWorkspaceState::AfterInactive();
	UnbindInputs();
}

void UBFFSMPivotTransformState::BindInputs()
{
	UBFFSMBaseWorkspaceState::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, GetClickEvent(), this, &UBFFSMPivotTransformState::HandleClick);
		Input->BindAction(AbortAction, IE_Released, this, &UBFFSMPivotTransformState::HandleAbort);
		Input->BindAction(EscapeAction, IE_Released, this, &UBFFSMPivotTransformState::HandleAbort);
		Input->BindAction(ToggleConstraintMode, IE_Released, this, &UBFFSMPivotTransformState::HandleToggleInput);
		Input->BindAction(Enter, IE_Released, this, &UBFFSMPivotTransformState::HandleResume);
		Input->BindAction(Tab, IE_Released, this, &UBFFSMPivotTransformState::HandleResume);
	}
	if (UBFPivotTransformTool* Tool = GetTool())
	{
		// Removing first keeps a repeated BindInputs from subscribing twice, which would return to
		// the parent twice for one finish.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBFFSMPivotTransformState::HandleToolFinished);
		BoundTool = Tool;
	}
}

void UBFFSMPivotTransformState::UnbindInputs()
{
	UBFFSMBaseWorkspaceState::UnbindInputs();
	// The remembered tool is used rather than GetTool, because another tool may be active by now.
	// The weak pointer gives null if the tool is gone.
	if (UBFPivotTransformTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
	BoundTool.Reset();
}

// The static cast relies on each GetToolClass override naming a class of UBFPivotTransformTool's,
// since that class is all that IsA checks.
UBFPivotTransformTool* UBFFSMPivotTransformState::GetTool()
{
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	UBFTool* Tool = Tools != nullptr ? Tools->ActiveTool.Get() : nullptr;
	// The shared base has no class of its own: the state's tool class tells.
	return Tool != nullptr && Tool->IsA(GetToolClass()) ? static_cast<UBFPivotTransformTool*>(Tool) : nullptr;
}

void UBFFSMPivotTransformState::HandleClick()
{
	UBFPivotTransformTool* Tool = GetTool();
	if (Tool == nullptr)
	{
		return;
	}
	if (Tool->IsIdle())
	{
		SetOrigin(*Tool, BFFSMTransformClickContext::Make(*this));
	}
	else if (Tool->IsChoosingReference())
	{
		Tool->SetReferencePoint(BFFSMTransformClickContext::Make(*this));
	}
	else if (Tool->IsTransforming())
	{
		Tool->FinishIfTransforming();
	}
	else
	{
		// Reached when the tool is in none of the three phases above: the click resets it and
		// leaves the state.
		Tool->ResetTool();
		ReturnFromChildState(nullptr);
	}
}

void UBFFSMPivotTransformState::HandleAbort()
{
	UBFPivotTransformTool* Tool = GetTool();
	if (Tool != nullptr && Tool->IsTransforming())
	{
		// The state stays current here; the return to the parent is left to the tool's finished
		// event.
		Tool->FinishIfTransforming();
		return;
	}
	if (Tool != nullptr)
	{
		Tool->BackOut();
	}
	// Also reached without a tool, so an abort still leaves the state.
	ReturnFromChildState(nullptr);
}

void UBFFSMPivotTransformState::HandleToggleInput()
{
	if (UBFPivotTransformTool* Tool = GetTool())
	{
		Tool->ToggleMeasureInput();
	}
}

void UBFFSMPivotTransformState::HandleResume()
{
	if (UBFPivotTransformTool* Tool = GetTool())
	{
		Tool->FinishIfTransforming();
	}
}

void UBFFSMPivotTransformState::HandleToolFinished() { ReturnFromChildState(nullptr); }
