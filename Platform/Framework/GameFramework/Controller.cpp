/*
 * Links a controller to one pawn at a time and keeps the pointers on both sides in step: Possess
 * first breaks the old links of both parties, then sets its own pointer before telling the pawn.
 */
#include "Platform/Framework/GameFramework/Controller.h"

#include "Platform/Framework/GameFramework/Pawn.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(AController, "/Script/Engine")
{
	Class.Property("Pawn", &ThisClass::Pawn, CPF_Transient);
}

void AController::Possess(APawn* InPawn)
{
	if (InPawn == nullptr || InPawn == Pawn)
	{
		return;
	}
	if (Pawn)
	{
		UnPossess();
	}
	if (AController* Previous = InPawn->GetController())
	{
		Previous->UnPossess();
	}
	Pawn = InPawn;
	InPawn->PossessedBy(this);
	OnPossess(InPawn);
}

void AController::UnPossess()
{
	if (Pawn == nullptr)
	{
		return;
	}
	// Kept in a local because Pawn is cleared before the callbacks, so an UnPossess reached again
	// from one of them returns at once.
	APawn* Previous = Pawn;
	Pawn = nullptr;
	Previous->UnPossessed();
	OnUnPossess();
}

void AController::EndPlay(EEndPlayReason Reason)
{
	if (Reason == EEndPlayReason::Destroyed)
	{
		UnPossess();
	}
	AActor::EndPlay(Reason);
}
