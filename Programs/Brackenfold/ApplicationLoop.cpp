/*
 * Starts the engine loop, installs and steps the player controller's state machine once, and then
 * ticks frames until a limit or a stop request.
 */
#include "Programs/Brackenfold/ApplicationLoop.h"

#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/FSMStates/BFShippedStateMachine.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

ABFPlayerControllerV2* FindApplicationController(const FEngineLoop& Loop)
{
	const UWorld* World = Loop.GetWorld();
	return World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
}

bool StartApplication(FEngineLoop& Loop, const FEngineLoopSettings& Settings)
{
	if (!Loop.Init(Settings))
	{
		return false;
	}
	ABFPlayerControllerV2* Controller = FindApplicationController(Loop);
	// A missing controller or state machine component does not fail the start; false is kept for a
	// failed Init.
	if (Controller != nullptr && Controller->FSMComponent != nullptr)
	{
		BFShippedStateMachine::Install(*Controller->FSMComponent);
		// The start-up state runs now: the first frame shows the default project.
		if (UFSM* Machine = Controller->FSMComponent->FSM)
		{
			Machine->Update(0.0f);
		}
	}
	return true;
}

int64 RunApplicationFrames(FEngineLoop& Loop, int64 MaxFrames, const std::atomic<bool>& StopRequested)
{
	int64 Frames = 0;
	// The conditions are tested before each tick, so a limit of 0 runs nothing, and a stop
	// requested during a tick lets that frame finish and be counted.
	while (!StopRequested && !Loop.IsExitRequested() && (MaxFrames < 0 || Frames < MaxFrames))
	{
		Loop.Tick();
		++Frames;
	}
	return Frames;
}
