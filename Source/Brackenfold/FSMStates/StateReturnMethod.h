// The two ways a parent state hears a child state's result: a script delegate naming one of its
// reflected functions (one parameter, UserData) and a native single-cast delegate.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Object/Delegates/ScriptDelegate.h"

class UObject;

using FStateReturnMethodDelegate = TScriptDelegate<void(UObject*)>;
using FNativeStateReturnMethod = TDelegate<void(UObject*)>;
