#include "Programs/Brackenfold/ApplicationLoop.h"

#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"

ABFPlayerControllerV2* FindApplicationController(const FEngineLoop& Loop)
{
	const UWorld* World = Loop.GetWorld();
	return World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
}

bool StartApplication(FEngineLoop& Loop, const FEngineLoopSettings& Settings)
{
	return Loop.Init(Settings);
}

int64 RunApplicationFrames(FEngineLoop& Loop, int64 MaxFrames, const std::atomic<bool>& StopRequested)
{
	int64 Frames = 0;
	while (!StopRequested && !Loop.IsExitRequested() && (MaxFrames < 0 || Frames < MaxFrames))
	{
		Loop.Tick();
		++Frames;
	}
	return Frames;
}
