/*
 * Drives the move tool from a table of inputs. The phase of the move (idle, awaiting the start, or
 * moving) is kept in the tool, and the click, abort and pan handlers branch on it; the state
 * itself stores nothing. Entry makes the tool active, binds the inputs and starts the tool only
 * when it is new, then StateReady leaves again if nothing is selected.
 */
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMTransformClickContext.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"

void UBFFSMMoveState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Back from a camera child the tool is still the active one and keeps its move.
	const bool bNewTool = Tools->BeginUsingTool(UBFMoveTool::StaticClass(), FText()) != nullptr;
	// Done for a new and a kept tool alike, because AfterInactive unbinds the inputs each time the
	// state is left.
	BindInputs();
	if (bNewTool)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMMoveState::StateReady()
{
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	// A missing tools manager or missing selection data counts as an empty selection.
	if (Tools == nullptr || Tools->SelectionData == nullptr || Tools->SelectionData->GetSelectedKeyCount() == 0)
	{
		ReturnFromChildState(nullptr);
	}
}

void UBFFSMMoveState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMMoveState::BindInputs()
{
	Super::BindInputs();
	UInputComponent* Input = GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	using namespace BFInputActions;
	struct FRow
	{
		FName Action;
		EInputEvent Event;
		void (UBFFSMMoveState::*Handler)();
	};
	// The click acts on the press, the other rows on the release. Abort and Escape share a
	// handler, as do Enter and Tab.
	const FRow Rows[] = {
		{SelectExclusive, IE_Pressed, &ThisClass::HandleClick},
		{AbortAction, IE_Released, &ThisClass::HandleAbort},
		{EscapeAction, IE_Released, &ThisClass::HandleAbort},
		{ToggleExtrude, IE_Released, &ThisClass::HandleToggleExtrude},
		{ToggleConstraintMode, IE_Released, &ThisClass::HandleToggleLengthInput},
		{Enter, IE_Released, &ThisClass::HandleStartIfAwaiting},
		{Tab, IE_Released, &ThisClass::HandleStartIfAwaiting},
		{ToggleAxisLock, IE_Released, &ThisClass::HandleToggleAxisLock},
		{ToggleMoveAndCopy, IE_Released, &ThisClass::HandleToggleCopy},
	};
	for (const FRow& Row : Rows)
	{
		Input->BindAction(Row.Action, Row.Event, this, Row.Handler);
	}
}

void UBFFSMMoveState::EnterPanCameraState()
{
	const UBFMoveTool* Tool = GetMoveTool();
	// A null tool counts as idle, so panning is blocked only by a move tool that is busy.
	if (Tool == nullptr || Tool->IsIdle())
	{
		Super::EnterPanCameraState();
	}
}

UBFMoveTool* UBFFSMMoveState::GetMoveTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFMoveTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMMoveState::HandleClick()
{
	UBFMoveTool* Tool = GetMoveTool();
	if (Tool == nullptr)
	{
		return;
	}
	// In a plain move the first click sets the origin and the second keeps the result and leaves.
	// A click while the tool awaits its start only resumes the move, so keeping it takes one more
	// click.
	if (Tool->IsIdle())
	{
		Tool->SetMoveOrigin(BFFSMTransformClickContext::Make(*this));
	}
	else if (Tool->IsAwaitingStart())
	{
		Tool->StartIfAwaiting();
	}
	else
	{
		// ResetTool ends the move with its result kept; HandleAbort uses BackOut to drop it.
		Tool->ResetTool();
		ReturnFromChildState(nullptr);
	}
}

void UBFFSMMoveState::HandleAbort()
{
	UBFMoveTool* Tool = GetMoveTool();
	// During typed input the first Escape only resumes the move and stays in the state; another
	// one, with the tool no longer waiting, backs out and leaves.
	if (Tool != nullptr && Tool->IsAwaitingStart())
	{
		Tool->StartIfAwaiting();
		return;
	}
	if (Tool != nullptr)
	{
		Tool->BackOut();
	}
	// Also reached without a move tool, so the state can still be left.
	ReturnFromChildState(nullptr);
}

// The toggles keep no flag in the state: the mode belongs to the tool and lasts as long as the
// tool does, also across a camera child.
void UBFFSMMoveState::HandleToggleExtrude()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleExtrudeMode();
	}
}

void UBFFSMMoveState::HandleToggleLengthInput()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleLengthInput();
	}
}

// The phase is not checked here, unlike in the click and abort handlers; the tool gets the call in
// each phase.
void UBFFSMMoveState::HandleStartIfAwaiting()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->StartIfAwaiting();
	}
}

void UBFFSMMoveState::HandleToggleAxisLock()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleAxisLock();
	}
}

void UBFFSMMoveState::HandleToggleCopy()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleCopy();
	}
}

IMPLEMENT_CLASS(UBFFSMMoveState, "/Script/Brackenfold")
{
}
