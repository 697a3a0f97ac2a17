#include "Programs/Brackenfold/ApplicationLoop.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BrackenfoldGameModeBase.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"

// The game mode as the application configures it: its player controller and its camera pawn.
class ABrackenfoldApplicationGameMode : public ABrackenfoldGameModeBase
{
	DECLARE_CLASS(ABrackenfoldApplicationGameMode, ABrackenfoldGameModeBase)

public:
	ABrackenfoldApplicationGameMode()
	{
		PlayerControllerClass = ABFPlayerControllerV2::StaticClass();
		DefaultPawnClass = ABFCameraPawn::StaticClass();
	}
};

IMPLEMENT_CLASS(ABrackenfoldApplicationGameMode, "/Script/Brackenfold")
{
}

FEngineLoopSettings MakeApplicationLoopSettings(IEngineClock* Clock)
{
	FEngineLoopSettings Settings;
	Settings.GameInstanceClass = UBFGameInstance::StaticClass();
	Settings.GameModeClass = ABrackenfoldApplicationGameMode::StaticClass();
	Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
	Settings.Clock = Clock;
	return Settings;
}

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
	if (Controller != nullptr && Controller->HasActorBegunPlay() && Controller->ProjectDataOwner != nullptr)
	{
		Controller->ProjectDataOwner->StartNewLocalProject();
	}
	return true;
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
