#include "Platform/Framework/Engine/GameInstance.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/LocalPlayer.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine")
{
	Class.Flags(CLASS_Transient);
	Class.Property("GameModeClass", &ThisClass::GameModeClass, CPF_Edit);
	Class.Property("World", &ThisClass::World, CPF_Transient);
	Class.Property("LocalPlayers", &ThisClass::LocalPlayers, CPF_Transient);
}

UGameInstance::UGameInstance()
{
	GameModeClass = AGameModeBase::StaticClass();
}

void UGameInstance::InitializeStandalone()
{
	if (World == nullptr)
	{
		World = UWorld::CreateWorld(EWorldType::Game, this, "GameWorld");
	}
}

void UGameInstance::StartGameInstance()
{
	InitializeStandalone();
	CreateInitialPlayer();
	UClass* ModeClass = GameModeClass.Get() ? GameModeClass.Get() : AGameModeBase::StaticClass();
	AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(ModeClass);
	World->SetGameMode(GameMode);
	if (GameMode)
	{
		GameMode->InitGame();
		if (APlayerController* Player = GameMode->Login())
		{
			GameMode->PostLogin(Player);
		}
		GameMode->StartPlay();
	}
	else
	{
		World->BeginPlay();
	}
	OnStart();
}

void UGameInstance::CleanupGameWorld()
{
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
	}
}

UEngine* UGameInstance::GetEngine() const
{
	return GetTypedOuter<UEngine>();
}

UGameViewportClient* UGameInstance::GetGameViewportClient() const
{
	const UEngine* Engine = GetEngine();
	return Engine ? Engine->GameViewport.Get() : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController() const
{
	return World ? World->GetFirstPlayerController() : nullptr;
}

ULocalPlayer* UGameInstance::CreateInitialPlayer()
{
	if (ULocalPlayer* Existing = GetFirstGamePlayer())
	{
		return Existing;
	}
	ULocalPlayer* Player = NewObject<ULocalPlayer>(this, "LocalPlayer");
	Player->ViewportClient = GetGameViewportClient();
	LocalPlayers.push_back(Player);
	return Player;
}
