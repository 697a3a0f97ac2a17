// AController: an actor that possesses a pawn.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"

class APawn;

class AController : public AActor
{
	DECLARE_CLASS(AController, AActor)

	APawn* GetPawn() const { return Pawn; }
	template <typename T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn.Get());
	}

	// Takes the pawn from its previous controller.
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	virtual void OnPossess(APawn* InPawn) { (void)InPawn; }
	virtual void OnUnPossess() {}

	void EndPlay(EEndPlayReason Reason) override;

	TObjectPtr<APawn> Pawn;
};
