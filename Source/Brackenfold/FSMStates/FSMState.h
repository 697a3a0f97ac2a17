// UFSMState: the abstract base of every state of a machine. A state object is made once per class
// and keeps its members from one activation to the next. The machine calls its four events around
// every transition: AfterInactive on the state it leaves, BeforeActive on the state it makes
// current, then StateReady (change, enter child) or the parent's return method (return), and
// Update every frame while current. The defaults do nothing.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/FSMStates/StateReturnMethod.h"

class UFSM;

class UFSMState : public UObject
{
	DECLARE_CLASS(UFSMState, UObject)

public:
	virtual void BeforeActive() {}
	virtual void StateReady() {}
	virtual void AfterInactive() {}
	virtual void Update(float DeltaSeconds) { (void)DeltaSeconds; }

	// The outer when it is a machine, else null.
	UFSM* GetOwner() const;

	// Forward to the owner's request of the same name; nothing without an owner.
	void ChangeState(TSubclassOf<UFSMState> NewStateClass, UObject* InUserData);
	void EnterChildState(TSubclassOf<UFSMState> ChildStateClass, UObject* InUserData, const FStateReturnMethodDelegate& ReturnMethod);
	void EnterChildStateNative(TSubclassOf<UFSMState> ChildStateClass, UObject* InUserData, FNativeStateReturnMethod NativeReturnMethod);
	void ReturnFromChildState(UObject* ReturnedData);

	// The data of the change or enter-child transition that last made the state current; a return
	// leaves it alone.
	TObjectPtr<UObject> UserData;
};
