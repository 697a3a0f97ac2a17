/*
 * Brings a player into the world in steps: Login spawns and wires up the controller, PostLogin
 * hands it to RestartPlayer, and that spawns a pawn and possesses it. A missing world or pawn
 * class ends the chain with null instead of an error.
 */
#include "Platform/Framework/GameFramework/GameModeBase.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine")
{
	Class.Flags(CLASS_Config | CLASS_Transient).Config("Game");
	Class.Property("DefaultPawnClass", &ThisClass::DefaultPawnClass, CPF_Edit);
	Class.Property("PlayerControllerClass", &ThisClass::PlayerControllerClass, CPF_Edit);
}

AGameModeBase::AGameModeBase()
{
	PlayerControllerClass = APlayerController::StaticClass();
}

APlayerController* AGameModeBase::Login()
{
	UWorld* World = GetWorld();
	// A cleared PlayerControllerClass falls back to the base player controller, so there is still
	// a class to spawn.
	UClass* ControllerClass = PlayerControllerClass.Get() ? PlayerControllerClass.Get() : APlayerController::StaticClass();
	APlayerController* Controller = World ? World->SpawnActor<APlayerController>(ControllerClass) : nullptr;
	if (Controller)
	{
		if (const UGameInstance* GameInstance = World->GetGameInstance())
		{
			// The player is set before InitInputSystem so that an override of SetupInputComponent
			// can already read it.
			Controller->SetPlayer(GameInstance->GetFirstGamePlayer());
		}
		Controller->InitInputSystem();
		World->AddController(Controller);
	}
	return Controller;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	RestartPlayer(NewPlayer);
}

void AGameModeBase::RestartPlayer(APlayerController* NewPlayer)
{
	// A player who has a pawn keeps it, so a repeated call does not spawn a second one.
	if (NewPlayer == nullptr || NewPlayer->GetPawn())
	{
		return;
	}
	if (APawn* Pawn = SpawnDefaultPawnFor(NewPlayer))
	{
		NewPlayer->Possess(Pawn);
	}
}

APawn* AGameModeBase::SpawnDefaultPawnFor(APlayerController* NewPlayer)
{
	UWorld* World = GetWorld();
	if (World == nullptr || DefaultPawnClass.Get() == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = NewPlayer;
	return World->SpawnActor<APawn>(DefaultPawnClass.Get(), nullptr, Parameters);
}

void AGameModeBase::StartPlay()
{
	if (UWorld* World = GetWorld())
	{
		World->BeginPlay();
	}
}
