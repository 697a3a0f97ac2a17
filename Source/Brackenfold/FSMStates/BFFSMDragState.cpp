/*
 * Runs the move tool for the length of one drag. Entry begins the tool, gives it the press as the
 * move's origin, binds the keys and only then starts it at the present cursor. The handlers pass
 * each key on to the active move tool; finishing and cancelling also return to the parent, with
 * different calls on the tool first. Leaving the state ends the tool and the bindings together.
 */
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMToolStateEnd.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"

void UBFFSMDragState::BeforeActive()
{
	// Called on this base by name and not through Super, so entry work of a class in between is
	// passed over. AfterInactive does the same, and the two have to stay matched.
	UBaseUIFSMState::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(UBFMoveTool::StaticClass(), FText());
	// Without drag data the press is a default cursor context, so the tool still gets an origin.
	const auto* Data = Cast<UBFFSMDragStateUserData>(UserData.Get());
	FBFCursorContext Press = Data != nullptr ? Data->CursorContext : FBFCursorContext();
	// A snapped point already found at the press is kept. Evaluating again could move the origin
	// away from what the user grabbed.
	if (!Press.HasSnappedPoint())
	{
		Press.EvaluateSnapping(*Tools);
	}
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		// Set before StartActiveTool below, so the tool knows its origin when it starts.
		Tool->SetMoveOrigin(Press);
	}
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		struct FRow
		{
			FName Action;
			void (UBFFSMDragState::*Handler)();
		};
		// Three select actions finish and two actions cancel, so the drag ends whichever of them
		// is released. Enter and Tab share one handler.
		const FRow Rows[] = {
			{SelectExclusive, &ThisClass::HandleFinish},
			{SelectAdditive, &ThisClass::HandleFinish},
			{SelectToggle, &ThisClass::HandleFinish},
			{AbortAction, &ThisClass::HandleCancel},
			{EscapeAction, &ThisClass::HandleCancel},
			{ToggleExtrude, &ThisClass::HandleToggleExtrude},
			{ToggleConstraintMode, &ThisClass::HandleToggleLengthInput},
			{Enter, &ThisClass::HandleStartIfAwaiting},
			{Tab, &ThisClass::HandleStartIfAwaiting},
			{ToggleAxisLock, &ThisClass::HandleToggleAxisLock},
			{ToggleMoveAndCopy, &ThisClass::HandleToggleCopy},
		};
		for (const FRow& Row : Rows)
		{
			Input->BindAction(Row.Action, IE_Released, this, Row.Handler);
		}
	}
	// The move starts from the press; the tool starts from where the cursor is now.
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void UBFFSMDragState::AfterInactive()
{
	UBaseUIFSMState::AfterInactive();
	BFFSMToolStateEnd::EndToolAndBindings(*this);
}

UBFMoveTool* UBFFSMDragState::GetMoveTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	// Null once another tool is active, so the handlers test it before passing a key on.
	return Tools != nullptr ? Cast<UBFMoveTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMDragState::HandleFinish()
{
	UBFMoveTool* Tool = GetMoveTool();
	// Waiting for typed input: the drag goes on.
	if (Tool != nullptr && Tool->IsAwaitingStart())
	{
		return;
	}
	if (Tool != nullptr)
	{
		// Done while the tool is still active, before the return leads to AfterInactive and the
		// tool's end. Without a move tool the state still returns.
		Tool->ResetTool();
	}
	ReturnFromChildState(nullptr);
}

void UBFFSMDragState::HandleCancel()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		// Unlike finishing, cancelling does not ask whether the tool awaits typed input, so it
		// ends the drag in that case too.
		Tool->CancelMove();
	}
	ReturnFromChildState(nullptr);
}

void UBFFSMDragState::HandleToggleExtrude()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleExtrudeMode();
	}
}

void UBFFSMDragState::HandleToggleLengthInput()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleLengthInput();
	}
}

void UBFFSMDragState::HandleStartIfAwaiting()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->StartIfAwaiting();
	}
}

void UBFFSMDragState::HandleToggleAxisLock()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleAxisLock();
	}
}

void UBFFSMDragState::HandleToggleCopy()
{
	if (UBFMoveTool* Tool = GetMoveTool())
	{
		Tool->ToggleCopy();
	}
}

IMPLEMENT_CLASS(UBFFSMDragState, "/Script/Brackenfold")
{
}
