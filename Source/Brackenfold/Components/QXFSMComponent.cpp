/*
 * Gives one state machine its lifetime and clock: BeginPlay makes and initialises it through
 * InitFSM, and TickComponent then passes each frame's time on to it. InitFSM can be called before
 * play begins, since a later call finds the machine and returns.
 */
#include "Source/Brackenfold/Components/QXFSMComponent.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

UQXFSMComponent::UQXFSMComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void UQXFSMComponent::BeginPlay()
{
	Super::BeginPlay();
	InitFSM();
}

void UQXFSMComponent::InitFSM()
{
	if (FSM != nullptr)
	{
		return;
	}
	UClass* MachineClass = FSMClass.Get();
	// With no usable class, FSM stays null and TickComponent skips the update, so a later InitFSM
	// call can still make the machine.
	if (MachineClass == nullptr || !MachineClass->IsValidLowLevelFast())
	{
		return;
	}
	FSM = NewObject<UFSM>(this, MachineClass, "FSM Object");
	if (FSM != nullptr)
	{
		// FSM is stored before Init runs, so a nested InitFSM call returns early.
		FSM->Init();
	}
}

void UQXFSMComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bTickFSM && FSM != nullptr)
	{
		FSM->Update(DeltaTime);
	}
}

IMPLEMENT_CLASS(UQXFSMComponent, "/Script/Brackenfold")
{
	Class.Property("FSMClass", &ThisClass::FSMClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("FSM", &ThisClass::FSM, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("bTickFSM", &ThisClass::bTickFSM, CPF_Edit | CPF_BlueprintVisible);
	Class.Function("InitFSM", &ThisClass::InitFSM, {}, FUNC_BlueprintCallable);
}
