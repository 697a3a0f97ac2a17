/*
 * Forwards the select button and the back-out inputs to the measure tool. BeginTool makes the tool
 * active and calls BindInputs, which also subscribes to the tool's finish; that event is the way
 * back to the parent set up here. The handlers look up the active tool on each call and do nothing
 * while another one is active.
 */
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"

#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/Tools/BFMeasureTool.h"

void UBFFSMMeasureToolState::BeforeActive()
{
	BFFSMNodeEditInputs::BeginTool(this, UBFMeasureTool::StaticClass());
}

void UBFFSMMeasureToolState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMMeasureToolState::BindInputs()
{
	Super::BindInputs();
	using namespace BFInputActions;
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::HandleBackOut);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::HandleBackOut);
		// One handler serves both events, told apart by the bound value: false on the press begins
		// the drag, true on the release ends it.
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleReleaseOrPress, false);
		Input->BindAction(SelectExclusive, IE_Released, this, &ThisClass::HandleReleaseOrPress, true);
	}
	if (UBFMeasureTool* Tool = BFFSMNodeEditInputs::GetActiveTool<UBFMeasureTool>(this))
	{
		// Clears an earlier subscription, so that binding twice still returns only once.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBaseUIFSMState::HandleReturnToParent);
	}
}

void UBFFSMMeasureToolState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFMeasureTool>(this);
}

void UBFFSMMeasureToolState::HandleReleaseOrPress(bool bRelease)
{
	const FBFEventContext Context("UBFFSMMeasureToolState::HandleReleaseOrPress");
	if (UBFMeasureTool* Tool = BFFSMNodeEditInputs::GetActiveTool<UBFMeasureTool>(this))
	{
		if (bRelease)
		{
			Tool->EndDrag();
		}
		else
		{
			Tool->BeginDrag();
		}
	}
}

// Does not leave the state itself; whether a back-out also ends the mode is up to the tool,
// through OnToolFinished.
void UBFFSMMeasureToolState::HandleBackOut()
{
	const FBFEventContext Context("UBFFSMMeasureToolState::HandleBackOut");
	if (UBFMeasureTool* Tool = BFFSMNodeEditInputs::GetActiveTool<UBFMeasureTool>(this))
	{
		Tool->BackOut();
	}
}
