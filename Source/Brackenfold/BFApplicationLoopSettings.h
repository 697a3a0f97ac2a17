// The engine loop's settings for the application: its game instance, game mode and viewport
// client.
#pragma once

#include "Platform/Framework/Engine/EngineLoop.h"

// The clock as given (null: the real one).
FEngineLoopSettings MakeApplicationLoopSettings(IEngineClock* Clock = nullptr);
