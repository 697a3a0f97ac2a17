// Switches for expensive development diagnostics.
#pragma once

namespace BFDebug
{
// The feature flag DevelopmentExpensiveLogging.
bool IsExpensiveLoggingEnabled();
}
