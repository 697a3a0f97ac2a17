// AGameModeBase: the rules of a game world. When play starts it logs the player in (spawning the
// player controller class), restarts the player (spawning and possessing the default pawn class
// when one is set) and starts play in the world.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class APawn;
class APlayerController;

class AGameModeBase : public AActor
{
	DECLARE_CLASS(AGameModeBase, AActor)

	AGameModeBase();

	TSubclassOf<APawn> DefaultPawnClass;
	TSubclassOf<APlayerController> PlayerControllerClass;

	virtual void InitGame() {}
	// Spawns the player controller; PostLogin then restarts the player.
	virtual APlayerController* Login();
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void RestartPlayer(APlayerController* NewPlayer);
	virtual APawn* SpawnDefaultPawnFor(APlayerController* NewPlayer);
	// Begins play in the world.
	virtual void StartPlay();
};
