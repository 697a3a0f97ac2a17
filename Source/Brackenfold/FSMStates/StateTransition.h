// FStateTransition: the one transition a machine holds while it waits for its next update.
#pragma once

#include "Source/Brackenfold/FSMStates/StateReturnMethod.h"
#include "Source/Brackenfold/FSMStates/StateTransitionKind.h"

class UFSMState;
class UObject;

struct FStateTransition
{
	UFSMState* TargetState = nullptr;
	// Handed to the target (change, enter child) or returned by a child (return); may be null.
	UObject* UserData = nullptr;
	EStateTransitionKind Kind = EStateTransitionKind::Change;
	FStateReturnMethodDelegate ReturnMethod;
	FNativeStateReturnMethod NativeReturnMethod;
};
