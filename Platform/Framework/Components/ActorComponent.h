// UActorComponent: a part of an actor. It is registered with its owner's world to take part in the
// frame (OnRegister), optionally initialised (InitializeComponent, with bWantsInitializeComponent),
// begins play with its owner, ticks through PrimaryComponentTick after its owner's tick, and ends
// play, is uninitialised and unregistered when destroyed or when its owner leaves play.
#pragma once

#include "Platform/Framework/GameFramework/EndPlayReason.h"
#include "Platform/Framework/Tick/TickFunction.h"
#include "Platform/Object/Object.h"

class AActor;
class UActorComponent;

struct FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	std::string DiagnosticMessage() const override;
};

class UActorComponent : public UObject
{
	DECLARE_CLASS(UActorComponent, UObject)

	UActorComponent();

	FActorComponentTickFunction PrimaryComponentTick;
	// Runs InitializeComponent once the owner initialises its components.
	bool bWantsInitializeComponent = false;
	// Registered with the owner's world when the owner is spawned (default subobjects only).
	bool bAutoRegister = true;

	// The actor this component belongs to: its outer, or the outer's owner for nested components.
	AActor* GetOwner() const { return OwnerPrivate; }
	template <typename T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}
	UWorld* GetWorld() const override;

	// Takes part in the owner's world; begins play at once when the owner already has.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	// Ends play, unregisters, leaves the owner and marks the component as garbage.
	void DestroyComponent(bool bPromoteChildren = false);

	bool IsRegistered() const { return bRegistered; }
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	bool HasBegunPlay() const { return bHasBegunPlay; }
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	void SetComponentTickInterval(float Interval) { PrimaryComponentTick.TickInterval = Interval; }

	virtual void OnRegister() {}
	virtual void OnUnregister() {}
	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	// Overrides call the base version.
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason Reason);
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) { (void)bDestroyingHierarchy; }

	void PostInitProperties() override;
	void BeginDestroy() override;

	// Used by the owning actor.
	void RegisterComponentTickFunctions(bool bRegister);
	void MarkBeingDestroyed() { bIsBeingDestroyed = true; }

private:
	AActor* OwnerPrivate = nullptr;
	UWorld* WorldPrivate = nullptr;
	bool bRegistered = false;
	bool bHasBeenInitialized = false;
	bool bHasBegunPlay = false;
	bool bIsBeingDestroyed = false;
};
