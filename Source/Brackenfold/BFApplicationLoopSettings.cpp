/*
 * Fills the engine loop's settings with the three classes it is to create and passes the caller's
 * clock pointer on unchanged, leaving the other settings at their defaults.
 */
#include "Source/Brackenfold/BFApplicationLoopSettings.h"

#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BrackenfoldApplicationGameMode.h"

FEngineLoopSettings MakeApplicationLoopSettings(IEngineClock* Clock)
{
	FEngineLoopSettings Settings;
	Settings.GameInstanceClass = UBFGameInstance::StaticClass();
	Settings.GameModeClass = ABrackenfoldApplicationGameMode::StaticClass();
	Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
	Settings.Clock = Clock;
	return Settings;
}
