// UEngine: the engine object the engine loop keeps in the root set. It holds the game instance and
// the game viewport, the frame-rate settings, and the request to exit.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UGameInstance;
class UGameViewportClient;

class UEngine : public UObject
{
	DECLARE_CLASS(UEngine, UObject)

	TObjectPtr<UGameInstance> GameInstance;
	TObjectPtr<UGameViewportClient> GameViewport;

	// Frame-rate smoothing: the loop then runs at most at the range's upper bound (exclusive).
	bool bSmoothFrameRate = false;
	float SmoothedFrameRateLower = 22.0f;
	float SmoothedFrameRateUpper = 62.0f;
	// A fixed rate cap when above zero (overrides smoothing).
	float MaxFPS = 0.0f;

	// Frames per second the loop aims at, given the loop's own target.
	float GetMaxTickRate(float TargetFrameRate) const;

	// Runs a console command: a console variable assignment ("r.VSync 1") or a command the engine
	// knows; others are kept (GetUnhandledCommands) and answer false.
	bool Exec(UWorld* World, std::string_view Command);
	const std::vector<std::string>& GetUnhandledCommands() const { return UnhandledCommands; }

	void RequestExit(std::string_view Reason);
	bool IsExitRequested() const;

	// One frame of the running loop at once, without waiting until it is due: start-up screens
	// keep the application running this way while they play. Nothing without a loop.
	void Tick(float InDeltaSeconds, bool bIdleMode);
	void SetFrameTicker(std::function<void(float)> InFrameTicker) { FrameTicker = std::move(InFrameTicker); }

	float GetDeltaSeconds() const { return DeltaSeconds; }
	void SetDeltaSeconds(float InDelta) { DeltaSeconds = InDelta; }

private:
	std::function<void(float)> FrameTicker;
	std::vector<std::string> UnhandledCommands;
	float DeltaSeconds = 0.0f;
};

// The running engine, or null.
extern UEngine* GEngine;

// The process-wide exit request (window close, RequestExit); the loop ends at the end of the frame.
void RequestEngineExit(std::string_view Reason);
bool IsEngineExitRequested();
const std::string& GetEngineExitReason();
void ClearEngineExitRequest();
