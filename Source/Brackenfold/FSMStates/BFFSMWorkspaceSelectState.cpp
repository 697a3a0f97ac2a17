#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"

#include "Platform/Object/Reflection/Registration.h"

UBFFSMWorkspaceSelectState::UBFFSMWorkspaceSelectState()
{
	UIMode = EFSMUIMode::ReplaceIfDifferent;
}

void UBFFSMWorkspaceSelectState::BeforeActive()
{
	Super::BeforeActive();
	BindInputs();
}

void UBFFSMWorkspaceSelectState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

IMPLEMENT_CLASS(UBFFSMWorkspaceSelectState, "/Script/Brackenfold")
{
}
