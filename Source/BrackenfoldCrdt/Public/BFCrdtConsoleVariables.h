// The shared-state document's console variables, registered with the module at program start.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Misc/ConsoleVariables.h"

// The user's idle time, in milliseconds, before the native side's changes are written into the
// document; read every tick.
extern TAutoConsoleVariable<int32> CVarInactivityBeforeOutgoingUpdateMs;
// Off: the document is neither read nor written nor pumped.
extern TAutoConsoleVariable<bool> CVarCrdtUpdatesActive;
