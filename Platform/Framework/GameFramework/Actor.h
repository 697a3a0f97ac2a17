// AActor: an object placed in a world. It owns components (its inner components, in the order they
// were made), one of which may be its root, and lives from spawning (components registered and
// initialised, PostInitializeComponents) through BeginPlay and its ticks (PrimaryActorTick) to
// EndPlay and destruction.
#pragma once

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Core/Math/Rotator.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Framework/GameFramework/EndPlayReason.h"
#include "Platform/Framework/Tick/TickFunction.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class AActor;
class APlayerController;
class ULevel;
class UActorComponent;
class UInputComponent;
class USceneComponent;

struct FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	std::string DiagnosticMessage() const override;
};

class AActor : public UObject
{
	DECLARE_CLASS(AActor, UObject)

	AActor();

	FActorTickFunction PrimaryActorTick;
	// Scales the delta of this actor's ticks.
	float CustomTimeDilation = 1.0f;

	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;

	// Ticks run only between BeginPlay and EndPlay. Overrides call the base version.
	virtual void PreInitializeComponents() {}
	virtual void PostInitializeComponents();
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason Reason);
	virtual void Tick(float DeltaSeconds) { (void)DeltaSeconds; }
	virtual void TickActor(float DeltaSeconds, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	// Asks the world to destroy the actor; false when it cannot (already being destroyed).
	bool Destroy();
	virtual void Destroyed() {}

	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// Only a component of this actor can be its root.
	bool SetRootComponent(USceneComponent* NewRootComponent);
	// The root component's world transform, or the identity without one.
	FTransform GetActorTransform() const;
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorTransform(const FTransform& NewTransform);
	// A hidden actor's primitives are not drawn; overrides call the base version.
	virtual void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
	bool IsHidden() const { return bHidden; }
	bool SetActorLocation(const FVector& NewLocation);
	bool SetActorRotation(const FRotator& NewRotation);
	void SetActorScale3D(const FVector& NewScale);
	// Moves the actor by a world-space offset, or by one in its own frame (turned by its rotation).
	void AddActorWorldOffset(const FVector& DeltaLocation);
	void AddActorLocalOffset(const FVector& DeltaLocation);

	const std::vector<TObjectPtr<UActorComponent>>& GetComponents() const { return OwnedComponents; }
	UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
	template <typename T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	template <typename T>
	void GetComponents(std::vector<T*>& OutComponents) const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.push_back(Typed);
			}
		}
	}
	// Components made with this actor as outer add themselves; others can be added here.
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	void RegisterAllComponents();
	void UnregisterAllComponents();
	void InitializeComponents();
	void UninitializeComponents();

	// Told at the start of EndPlay (the actor, the reason).
	TMulticastDelegate<void(AActor*, EEndPlayReason)> OnEndPlay;

	AActor* GetOwner() const { return Owner; }
	void SetOwner(AActor* NewOwner);

	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	void SetActorTickInterval(float TickInterval) { PrimaryActorTick.TickInterval = TickInterval; }

	// Puts this actor's input component (made on first use) on the player controller's input stack.
	virtual void EnableInput(APlayerController* PlayerController);
	virtual void DisableInput(APlayerController* PlayerController);
	TObjectPtr<UInputComponent> InputComponent;

	// The spawn steps the world runs; with deferred spawning the caller sets members in between.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner);
	void FinishSpawning(const FTransform& SpawnTransform) { FinishSpawning(SpawnTransform, /*bIsDefaultTransform=*/false); }
	// A default transform is not applied: an actor attached meanwhile keeps its place.
	void FinishSpawning(const FTransform& SpawnTransform, bool bIsDefaultTransform);
	void DispatchBeginPlay();
	void RouteEndPlay(EEndPlayReason Reason);
	void MarkBeingDestroyed() { bActorIsBeingDestroyed = true; }
	bool IsSpawnFinished() const { return bSpawnFinished; }

protected:
	TObjectPtr<USceneComponent> RootComponent;

private:
	void RegisterActorTickFunctions(bool bRegister);

	std::vector<TObjectPtr<UActorComponent>> OwnedComponents;
	TObjectPtr<AActor> Owner;
	bool bHidden = false;
	bool bActorInitialized = false;
	bool bActorHasBegunPlay = false;
	bool bActorIsBeingDestroyed = false;
	bool bSpawnFinished = false;
};
