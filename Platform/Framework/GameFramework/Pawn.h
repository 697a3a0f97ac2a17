// APawn: an actor a controller possesses. Possessed by a player controller it gets an input
// component (SetupPlayerInputComponent fills it), which sits at the bottom of that player's input
// stack while the pawn's input is enabled.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"

class AController;

class APawn : public AActor
{
	DECLARE_CLASS(APawn, AActor)

	AController* GetController() const { return Controller; }
	template <typename T>
	T* GetController() const
	{
		return Cast<T>(Controller.Get());
	}
	bool IsPlayerControlled() const;

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) { (void)PlayerInputComponent; }

	void EnableInput(APlayerController* PlayerController) override;
	void DisableInput(APlayerController* PlayerController) override;
	bool InputEnabled() const { return bInputEnabled; }

	void EndPlay(EEndPlayReason Reason) override;

	TObjectPtr<AController> Controller;

private:
	bool bInputEnabled = true;
};
