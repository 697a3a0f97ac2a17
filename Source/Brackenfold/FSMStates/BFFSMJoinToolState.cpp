/*
 * Starts the join tool on entry and then broadcasts the tool's finish itself, which reaches the
 * return handler that BindInputs registered while BeginTool ran.
 */
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"

#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/Tools/BFJoinTool.h"

void UBFFSMJoinToolState::BeforeActive()
{
	Super::BeforeActive();
	BFFSMNodeEditInputs::BeginTool(this, UBFJoinTool::StaticClass());
	if (UBFJoinTool* Tool = BFFSMNodeEditInputs::GetActiveTool<UBFJoinTool>(this))
	{
		// The join is done: the return waits for the machine's next update.
		Tool->OnToolFinished.Broadcast("UBFFSMJoinToolState::BeforeActive");
	}
}

void UBFFSMJoinToolState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMJoinToolState::BindInputs()
{
	Super::BindInputs();
	if (UBFJoinTool* Tool = BFFSMNodeEditInputs::GetActiveTool<UBFJoinTool>(this))
	{
		// Removing first keeps the handler single when BindInputs runs again; a second copy would
		// ask for the return twice.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBaseUIFSMState::HandleReturnToParent);
	}
}

void UBFFSMJoinToolState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFJoinTool>(this);
}
