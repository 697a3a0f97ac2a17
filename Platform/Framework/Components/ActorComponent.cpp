/*
 * Carries a component through its life: finding its owner, registering with a world, initialising,
 * playing, ticking and being torn down. Registration catches up on initialisation and play when
 * the owner is already that far. Tear-down runs the other way, so later stages end while the world
 * is still known. The base versions of the lifecycle methods set the state flags that guard these
 * steps, so overrides need to call them.
 */
#include "Platform/Framework/Components/ActorComponent.h"

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine")
{
	Class.Property("bWantsInitializeComponent", &ThisClass::bWantsInitializeComponent);
	Class.Property("bAutoRegister", &ThisClass::bAutoRegister);
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	// IsValid has to pass before Target's own methods are called. A component that is
	// unregistered, not playing or being destroyed skips its tick.
	if (Target && IsValid(Target) && Target->IsRegistered() && Target->HasBegunPlay() && !Target->IsBeingDestroyed())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}

std::string FActorComponentTickFunction::DiagnosticMessage() const
{
	return Target ? Target->GetFullName() + "[TickComponent]" : std::string("[TickComponent]");
}

UActorComponent::UActorComponent()
{
	PrimaryComponentTick.Target = this;
	// Ticking is opt-in. A subclass must set this before BeginPlay, when
	// RegisterComponentTickFunctions reads it.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UActorComponent::PostInitProperties()
{
	UObject::PostInitProperties();
	UObject* Outer = GetOuter();
	if (AActor* ActorOuter = Cast<AActor>(Outer))
	{
		OwnerPrivate = ActorOuter;
	}
	else if (UActorComponent* ComponentOuter = Cast<UActorComponent>(Outer))
	{
		// A nested component copies the owner its outer has already found, so the outer must have
		// run this method first.
		OwnerPrivate = ComponentOuter->GetOwner();
	}
	if (OwnerPrivate && !HasAnyFlags(RF_ClassDefaultObject))
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	return OwnerPrivate ? OwnerPrivate->GetWorld() : UObject::GetWorld();
}

void UActorComponent::RegisterComponent()
{
	RegisterComponentWithWorld(OwnerPrivate ? OwnerPrivate->GetWorld() : UObject::GetWorld());
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	// Registering again, even with another world, does nothing until the component is
	// unregistered.
	if (bRegistered || InWorld == nullptr || IsTemplate() || bIsBeingDestroyed)
	{
		return;
	}
	// World and flag are set before OnRegister, so overrides can already use GetWorld and
	// IsRegistered.
	WorldPrivate = InWorld;
	bRegistered = true;
	OnRegister();
	if (OwnerPrivate && OwnerPrivate->IsActorInitialized() && bWantsInitializeComponent && !bHasBeenInitialized)
	{
		InitializeComponent();
	}
	// Without an owner, the world's own state decides whether play begins now.
	const bool bOwnerPlaying = OwnerPrivate ? OwnerPrivate->HasActorBegunPlay() : InWorld->HasBegunPlay();
	if (bOwnerPlaying && !bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// Ticking stops first and the world is cleared last, so OnUnregister can still reach the
	// world.
	RegisterComponentTickFunctions(false);
	OnUnregister();
	bRegistered = false;
	WorldPrivate = nullptr;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	(void)bPromoteChildren;
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before the callbacks: a nested DestroyComponent call from EndPlay then returns at once,
	// and the component cannot be registered again.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	OnComponentDestroyed(false);
	if (OwnerPrivate)
	{
		// Left until the callbacks are done, so they still find the component among its owner's.
		// OwnerPrivate itself stays set.
		OwnerPrivate->RemoveOwnedComponent(this);
	}
	// Rooted objects are not marked as garbage.
	if (!IsRooted())
	{
		MarkAsGarbage();
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

void UActorComponent::InitializeComponent()
{
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
	RegisterComponentTickFunctions(true);
}

void UActorComponent::EndPlay(EEndPlayReason Reason)
{
	(void)Reason;
	RegisterComponentTickFunctions(false);
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	(void)DeltaTime;
	(void)TickType;
	(void)ThisTickFunction;
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	if (!PrimaryComponentTick.bCanEverTick || PrimaryComponentTick.IsTickFunctionRegistered() || GetWorld() == nullptr)
	{
		return;
	}
	// Makes the owner tick before the component, which is only needed when the owner can tick at
	// all.
	if (OwnerPrivate && OwnerPrivate->PrimaryActorTick.bCanEverTick)
	{
		PrimaryComponentTick.AddPrerequisite(OwnerPrivate, OwnerPrivate->PrimaryActorTick);
	}
	PrimaryComponentTick.RegisterTickFunction(GetWorld());
}

void UActorComponent::BeginDestroy()
{
	// Covers objects destroyed without DestroyComponent. After a normal destruction both steps
	// find nothing left to do.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	UObject::BeginDestroy();
}
