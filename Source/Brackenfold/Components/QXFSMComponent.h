// UQXFSMComponent: the component that owns and drives one state machine: it makes a machine of
// FSMClass ("FSM Object") when play begins (or earlier, through InitFSM) and updates it every
// frame while bTickFSM is set, also while the game is paused.
#pragma once

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class UFSM;

class UQXFSMComponent : public UActorComponent
{
	DECLARE_CLASS(UQXFSMComponent, UActorComponent)

public:
	UQXFSMComponent();

	void BeginPlay() override;
	// Makes and initialises the machine unless there is one already or FSMClass is not a usable
	// state-machine class.
	void InitFSM();
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	TSubclassOf<UFSM> FSMClass;
	TObjectPtr<UFSM> FSM;
	bool bTickFSM = true;
};
