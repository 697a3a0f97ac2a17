/*
 * Builds a machine for a component that has none. The default key mappings go into the input
 * settings first, then the machine is created with the component as its outer, given its start
 * state and one alias, and stored on the component.
 */
#include "Source/Brackenfold/FSMStates/BFShippedStateMachine.h"

#include "Platform/Framework/Input/InputSettings.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/BFDefaultKeyMappings.h"
#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"

namespace
{
struct FShippedMachine
{
	TSubclassOf<UFSM> MachineClass;
	TSubclassOf<UFSMState> StartupState;
	const char* MainAlias;
	TSubclassOf<UFSMState> MainState;
};

FShippedMachine GetShippedMachine()
{
	return {UUIFSM::StaticClass(), UBFFSMInitState::StaticClass(), "WorkspaceSelect", UBFFSMWorkspaceSelectState::StaticClass()};
}
}

namespace BFShippedStateMachine
{
void Install(UQXFSMComponent& Component)
{
	if (Component.FSM != nullptr)
	{
		return;
	}
	if (UInputSettings* Settings = UInputSettings::GetInputSettings())
	{
		BFDefaultKeyMappings::AddTo(*Settings);
	}
	const FShippedMachine Shipped = GetShippedMachine();
	Component.FSMClass = Shipped.MachineClass;
	UFSM* Machine = NewObject<UFSM>(&Component, Shipped.MachineClass.Get(), "FSM Object");
	Machine->StartupState = Shipped.StartupState;
	Machine->StateAliases.Add(FName(Shipped.MainAlias), Shipped.MainState);
	Component.FSM = Machine;
	// Init comes last, when the start state, the alias and Component.FSM are all set, so whatever
	// it runs meets a complete machine.
	Machine->Init();
}
}
