// EStateTransitionKind: what a transition does with the current state: replace it, suspend it under
// a child, or leave a child for its parent.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EStateTransitionKind : int32
{
	Change = 0,
	EnterChild = 1,
	Return = 2,
};
