// FEngineLoop: runs the game. Init makes the engine object (kept in the root set), the game
// instance (Init), its world, the main window and the game viewport client in it, then starts the game (game mode, player,
// BeginPlay, OnStart). Each frame (Tick): wait until the frame is due (one period after the last at
// the engine's maximum tick rate), count the frame, run the game-thread task queue, tick the world,
// the core ticker and then the viewport client, render the viewport (when a renderer is set), and collect garbage. Run ticks until an exit is requested (window
// close, RequestExit) or a frame limit is reached; Exit ends the world's play, shuts the game
// instance down, destroys the world and collects what is left.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <memory>
#include <string_view>

class SWindow;
class UEngine;
class UGameInstance;
class UGameViewportClient;
class AGameModeBase;

struct FEngineLoopSettings
{
	// Null: the base classes.
	UClass* GameInstanceClass = nullptr;
	UClass* GameModeClass = nullptr;
	UClass* ViewportClientClass = nullptr;
	float TargetFrameRate = 60.0f;
	// Null: the real clock.
	IEngineClock* Clock = nullptr;
	bool bCollectGarbageEveryFrame = true;
};

class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	bool Init(const FEngineLoopSettings& Settings);
	// One frame.
	void Tick();
	// Frames until an exit is requested or MaxFrames have run (no limit when negative); returns the
	// number of frames run.
	int32 Run(int32 MaxFrames = -1);
	void Exit();

	void RequestExit(std::string_view Reason);
	bool IsExitRequested() const;

	bool IsInitialized() const { return bInitialized; }
	uint64 GetFrameCount() const { return FrameCount; }
	float GetLastDeltaSeconds() const { return LastDeltaSeconds; }
	IEngineClock& GetClock() const { return *Clock; }
	UEngine* GetEngine() const { return Engine; }
	UGameInstance* GetGameInstance() const;
	UWorld* GetWorld() const;
	UGameViewportClient* GetViewportClient() const;
	// The window the game viewport is shown in (no native window headless); null before Init.
	const std::shared_ptr<SWindow>& GetMainWindow() const { return MainWindow; }

private:
	// The frame's work once it is due.
	void TickFrame(float DeltaSeconds);

	FEngineLoopSettings Settings;
	std::unique_ptr<IEngineClock> OwnedClock;
	IEngineClock* Clock = nullptr;
	UEngine* Engine = nullptr;
	std::shared_ptr<SWindow> MainWindow;
	double LastFrameTime = 0.0;
	float LastDeltaSeconds = 0.0f;
	uint64 FrameCount = 0;
	bool bInitialized = false;
};
