// UFSM: the interaction state machine. It keeps one current state, makes one object per state
// class and reuses it, and applies state changes only as requests: at most one transition waits,
// and the next Update applies it before it updates the current state. A state hands over to
// another (change), suspends itself under a child (enter child) or hands a child's result back
// to the parent that entered it (return). Its owner, a state-machine component, makes it, calls
// Init once and Update every frame. Game thread only.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/FSMStates/FSMState.h"
#include "Source/Brackenfold/FSMStates/StateStackEntry.h"
#include "Source/Brackenfold/FSMStates/StateTransition.h"

#include <memory>
#include <vector>

class UFSM : public UObject
{
	DECLARE_CLASS(UFSM, UObject)

public:
	// Makes the objects of the initial states, then requests the change to StartupState.
	virtual void Init();
	// Does nothing while bDisableUpdate is set; otherwise applies the waiting transition, then
	// updates the current state (a state that just became current in the same frame).
	virtual void Update(float DeltaSeconds);
	// Called only by Update: the old state goes inactive (and onto the stack when a child is
	// entered), the target becomes current, takes the user data unless it is a return, becomes
	// active, then hears StateReady or, on a return, its return method.
	virtual void ApplyTransition(FStateTransition& Transition);

	// The requests. Each is dropped while another transition waits (the first of a frame wins) and
	// for a class that is no state class. Changing moves the user data under the target state;
	// entering a child leaves it where it is.
	void ChangeState(TSubclassOf<UFSMState> NewStateClass, UObject* UserData);
	void EnterChildState(TSubclassOf<UFSMState> ChildStateClass, UObject* UserData, const FStateReturnMethodDelegate& ReturnMethod);
	void EnterChildStateNative(TSubclassOf<UFSMState> ChildStateClass, UObject* UserData, FNativeStateReturnMethod NativeReturnMethod);
	// Takes the parent off the stack now and requests the return to it; dropped on an empty stack.
	void ReturnFromChildState(UObject* ReturnedData);
	// The change to the class of the first entry of StateAliases, without user data; nothing when
	// there is none.
	void ChangeToFirstStateAlias();

	// The one object of the class, made with the machine as outer on first request; null for a
	// class that is no state class or cannot be made (abstract).
	UFSMState* GetState(TSubclassOf<UFSMState> StateClass);

	UFSMState* GetCurrentState() const { return CurrentState; }
	bool HasPendingTransition() const { return PendingTransition != nullptr; }
	// The suspended parents of the current state, the innermost last.
	std::vector<UFSMState*> GetSuspendedStates() const;

	// Keeps the waiting transition's objects and the suspended parents alive.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	std::vector<TSubclassOf<UFSMState>> InitialStates;
	// Named entry points; the first entry is the application's main state.
	TMap<FName, TSubclassOf<UFSMState>> StateAliases;
	TMap<TSubclassOf<UFSMState>, TObjectPtr<UFSMState>> CreatedStates;
	TSubclassOf<UFSMState> StartupState;
	bool bDisableUpdate = false;

protected:
	TObjectPtr<UFSMState> CurrentState;
	// Reflected for the scripts' sake; the machine itself neither fills nor reads it.
	TMap<FName, TObjectPtr<UFSMState>> States;

private:
	// Stores the request unless one waits already.
	void Request(UFSMState* Target, UObject* UserData, EStateTransitionKind Kind, const FStateReturnMethodDelegate& ReturnMethod,
		FNativeStateReturnMethod NativeReturnMethod);
	// Records the camera before a transition leaves a state, when the camera history is on.
	void RecordCameraHistory() const;
	// Makes the object of a state class with the machine as outer.
	UFSMState* CreateState(UClass* StateClass);

	std::unique_ptr<FStateTransition> PendingTransition;
	std::vector<std::unique_ptr<FStateStackEntry>> StateStack;
};
