// FStateStackEntry: a parent suspended under a child state, with the method that hears the child's
// result.
#pragma once

#include "Source/Brackenfold/FSMStates/StateReturnMethod.h"

class UFSMState;

struct FStateStackEntry
{
	UFSMState* ReturnState = nullptr;
	FStateReturnMethodDelegate ReturnMethod;
	FNativeStateReturnMethod NativeReturnMethod;
};
