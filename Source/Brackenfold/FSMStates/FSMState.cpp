/*
 * Lets a state ask its machine for transitions without storing a pointer to it: each request finds
 * the owner through the outer object and forwards its arguments. The calls only queue, so the
 * asking state stays current and its code runs on after them until an Update applies the
 * transition. They return nothing, so a state is not told when its request was dropped.
 */
#include "Source/Brackenfold/FSMStates/FSMState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

#include <utility>

UFSM* UFSMState::GetOwner() const
{
	return Cast<UFSM>(GetOuter());
}

void UFSMState::ChangeState(TSubclassOf<UFSMState> NewStateClass, UObject* InUserData)
{
	if (UFSM* Owner = GetOwner())
	{
		Owner->ChangeState(NewStateClass, InUserData);
	}
}

void UFSMState::EnterChildState(TSubclassOf<UFSMState> ChildStateClass, UObject* InUserData, const FStateReturnMethodDelegate& ReturnMethod)
{
	if (UFSM* Owner = GetOwner())
	{
		Owner->EnterChildState(ChildStateClass, InUserData, ReturnMethod);
	}
}

void UFSMState::EnterChildStateNative(TSubclassOf<UFSMState> ChildStateClass, UObject* InUserData, FNativeStateReturnMethod NativeReturnMethod)
{
	if (UFSM* Owner = GetOwner())
	{
		Owner->EnterChildStateNative(ChildStateClass, InUserData, std::move(NativeReturnMethod));
	}
}

void UFSMState::ReturnFromChildState(UObject* ReturnedData)
{
	if (UFSM* Owner = GetOwner())
	{
		Owner->ReturnFromChildState(ReturnedData);
	}
}

IMPLEMENT_CLASS(UFSMState, "/Script/Brackenfold")
{
	constexpr uint32 Event = FUNC_BlueprintEvent | FUNC_Native;
	// Makes UFSM::CreateState refuse the base class itself; only concrete derived states get
	// objects.
	Class.Flags(CLASS_Abstract);
	Class.Property("UserData", &ThisClass::UserData, CPF_BlueprintVisible);
	Class.Function("BeforeActive", &ThisClass::BeforeActive, {}, Event);
	Class.Function("StateReady", &ThisClass::StateReady, {}, Event);
	Class.Function("AfterInactive", &ThisClass::AfterInactive, {}, Event);
	Class.Function("Update", &ThisClass::Update, {"DeltaSeconds"}, Event);
	Class.Function("GetOwner", &ThisClass::GetOwner, {}, FUNC_BlueprintCallable | FUNC_BlueprintPure);
	Class.Function("ChangeState", &ThisClass::ChangeState, {"NewStateClass", "InUserData"}, FUNC_BlueprintCallable);
	Class.Function("ReturnFromChildState", &ThisClass::ReturnFromChildState, {"ReturnedData"}, FUNC_BlueprintCallable);
}
