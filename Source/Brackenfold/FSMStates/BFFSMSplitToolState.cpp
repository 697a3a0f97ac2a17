/*
 * Runs the split tool through the shared node-edit helpers: activation begins the tool, the inputs
 * are bound for a click on release, and both deactivation and unbinding take the tool-finished
 * handler off again.
 */
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"

#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/Tools/BFSplitTool.h"

void UBFFSMSplitToolState::BeforeActive()
{
	Super::BeforeActive();
	BFFSMNodeEditInputs::BeginTool(this, UBFSplitTool::StaticClass());
}

void UBFFSMSplitToolState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMSplitToolState::BindInputs()
{
	Super::BindInputs();
	BFFSMNodeEditInputs::Bind<UBFSplitTool>(this, IE_Released);
}

void UBFFSMSplitToolState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFSplitTool>(this);
}
