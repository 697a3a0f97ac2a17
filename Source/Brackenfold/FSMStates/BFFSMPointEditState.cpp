/*
 * Runs the point edit tool through the shared BFFSMNodeEditInputs helpers; the state itself only
 * names the tool class, has clicks count on press, and unbinds the tool's finished event when it
 * leaves.
 */
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"

#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"

void UBFFSMPointEditState::BeforeActive()
{
	Super::BeforeActive();
	BFFSMNodeEditInputs::BeginTool(this, UBFPointEditTool::StaticClass());
}

void UBFFSMPointEditState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMPointEditState::BindInputs()
{
	Super::BindInputs();
	BFFSMNodeEditInputs::Bind<UBFPointEditTool>(this, IE_Pressed);
}

void UBFFSMPointEditState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFPointEditTool>(this);
}
