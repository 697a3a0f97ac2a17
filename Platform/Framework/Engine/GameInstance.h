// UGameInstance: the game's long-lived object above the world. The engine loop makes it, calls
// Init, creates its world, starts it (game mode, player, BeginPlay) and then OnStart; at the end it
// ends the world's play, calls Shutdown and destroys the world.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <vector>

class AGameModeBase;
class APlayerController;
class UEngine;
class UGameViewportClient;
class ULocalPlayer;

class UGameInstance : public UObject
{
	DECLARE_CLASS(UGameInstance, UObject)

	UGameInstance();

	// Overrides call the base version.
	virtual void Init() {}
	virtual void Shutdown() {}
	// The game has started in its world.
	virtual void OnStart() {}

	// Makes the game world.
	void InitializeStandalone();
	// Spawns the game mode, logs the player in, begins play, then calls OnStart.
	void StartGameInstance();
	// Ends play in the world and destroys it.
	void CleanupGameWorld();

	UWorld* GetWorld() const override { return World; }
	UEngine* GetEngine() const;
	UGameViewportClient* GetGameViewportClient() const;
	APlayerController* GetFirstLocalPlayerController() const;
	// The player at this machine, made with the game's viewport client when the game starts.
	ULocalPlayer* GetFirstGamePlayer() const { return LocalPlayers.empty() ? nullptr : LocalPlayers.front().Get(); }
	ULocalPlayer* CreateInitialPlayer();

	TSubclassOf<AGameModeBase> GameModeClass;
	TObjectPtr<UWorld> World;
	std::vector<TObjectPtr<ULocalPlayer>> LocalPlayers;
};
