/*
 * Holds the pawn's side of possession: the controller pointer, the input component made for a
 * player, and the flag that gates its input. AController calls PossessedBy and UnPossessed after
 * changing its own pointer; called alone they would leave the two sides disagreeing.
 */
#include "Platform/Framework/GameFramework/Pawn.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/GameFramework/Controller.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine")
{
	Class.Property("Controller", &ThisClass::Controller, CPF_Transient);
}

bool APawn::IsPlayerControlled() const
{
	return Cast<APlayerController>(Controller.Get()) != nullptr;
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
	// The component outlives UnPossessed, so a later player controller reuses it and
	// SetupPlayerInputComponent is not run again.
	if (Cast<APlayerController>(NewController) && InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, MakeUniqueObjectName(this, UInputComponent::StaticClass(), "PawnInputComponent"));
		InputComponent->RegisterComponent();
		SetupPlayerInputComponent(InputComponent);
	}
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

void APawn::EnableInput(APlayerController* PlayerController)
{
	if (PlayerController && PlayerController == Controller)
	{
		bInputEnabled = true;
		return;
	}
	AActor::EnableInput(PlayerController);
}

void APawn::DisableInput(APlayerController* PlayerController)
{
	// Null counts as the pawn's own controller here, whereas EnableInput passes null on to the
	// base class.
	if (PlayerController == nullptr || PlayerController == Controller)
	{
		bInputEnabled = false;
		return;
	}
	AActor::DisableInput(PlayerController);
}

void APawn::EndPlay(EEndPlayReason Reason)
{
	if (Controller && Reason == EEndPlayReason::Destroyed)
	{
		// Going through the controller clears both pointers; otherwise it would keep pointing at a
		// destroyed pawn.
		Controller->UnPossess();
	}
	AActor::EndPlay(Reason);
}
