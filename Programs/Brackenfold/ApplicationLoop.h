// The application's start path: the engine loop with one world, the application's game instance
// and its player controller, whose state machine's start-up state makes a default local project
// before the first frame.
#pragma once

#include "Platform/Framework/Engine/EngineLoop.h"
#include "Source/Brackenfold/BFApplicationLoopSettings.h"

#include <atomic>

class ABFPlayerControllerV2;

// Starts the loop and gives the player controller the shipped state machine, whose start-up state
// makes the default project before the first frame. False when the loop did not start.
bool StartApplication(FEngineLoop& Loop, const FEngineLoopSettings& Settings);

// The application's player controller in the loop's world; null before it exists.
ABFPlayerControllerV2* FindApplicationController(const FEngineLoop& Loop);

// Frames until MaxFrames have run (no limit when negative), the loop asks to stop or StopRequested
// is set; the number of frames run.
int64 RunApplicationFrames(FEngineLoop& Loop, int64 MaxFrames, const std::atomic<bool>& StopRequested);
