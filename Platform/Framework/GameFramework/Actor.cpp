/*
 * Carries an actor through its life and forwards its placement to the root component.
 * PostSpawnInitialize places it and registers its components; FinishSpawning initialises them and,
 * in a world already playing, continues to DispatchBeginPlay, whose BeginPlay registers the tick
 * and starts the components. RouteEndPlay ends play and then uninitialises the components. The
 * lifecycle steps loop over a copy of the component list, because the calls they make may add or
 * remove entries; a component added meanwhile is not visited by that pass.
 */
#include "Platform/Framework/GameFramework/Actor.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/World/Level.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"

#include <algorithm>

IMPLEMENT_CLASS(AActor, "/Script/Engine")
{
	Class.Flags(CLASS_Config);
	Class.Property("RootComponent", &ThisClass::RootComponent);
	Class.Property("InputComponent", &ThisClass::InputComponent, CPF_Transient);
	// Neither saved nor duplicated: components made with the actor as outer add themselves to the
	// list.
	Class.Property("OwnedComponents", &ThisClass::OwnedComponents, CPF_Transient | CPF_DuplicateTransient);
	Class.Property("Owner", &ThisClass::Owner);
	Class.Property("CustomTimeDilation", &ThisClass::CustomTimeDilation);
	Class.Property("bHidden", &ThisClass::bHidden, CPF_Edit);
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target && IsValid(Target) && Target->HasActorBegunPlay() && !Target->IsActorBeingDestroyed())
	{
		// A frame of 0.02 s with a dilation of 0.5 ticks the actor with 0.01 s.
		Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
	}
}

std::string FActorTickFunction::DiagnosticMessage() const
{
	return Target ? Target->GetFullName() + "[TickActor]" : std::string("[TickActor]");
}

AActor::AActor()
{
	PrimaryActorTick.Target = this;
	// Ticking is opt-in: a subclass has to set this before BeginPlay, where the tick function is
	// registered.
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

UWorld* AActor::GetWorld() const
{
	// The class default object is a template that belongs to no world.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	return GetTypedOuter<UWorld>();
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

void AActor::PostInitializeComponents()
{
	// FinishSpawning checks this flag and stops with a fatal error when an override left out the
	// base call.
	bActorInitialized = true;
}

void AActor::BeginPlay()
{
	RegisterActorTickFunctions(true);
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		// The HasBegunPlay test keeps a component that was started earlier, perhaps by another one
		// in this loop, from beginning twice.
		if (Component && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
}

void AActor::EndPlay(EEndPlayReason Reason)
{
	// Listeners are told first, while the tick is still registered and the components have not yet
	// been ended by this call.
	OnEndPlay.Broadcast(this, Reason);
	RegisterActorTickFunctions(false);
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component && Component->HasBegunPlay())
		{
			Component->EndPlay(Reason);
		}
	}
}

void AActor::TickActor(float DeltaSeconds, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	(void)TickType;
	(void)ThisTickFunction;
	if (!bActorIsBeingDestroyed)
	{
		Tick(DeltaSeconds);
	}
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	return World && World->DestroyActor(this);
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Null passes this check and clears the root.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector();
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator();
}

FVector AActor::GetActorScale3D() const
{
	// Without a root the scale is one rather than zero, in line with the identity transform.
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.0, 1.0, 1.0);
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector(1.0, 0.0, 0.0);
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector(0.0, 1.0, 0.0);
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector(0.0, 0.0, 1.0);
}

void AActor::AddActorWorldOffset(const FVector& DeltaLocation)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldLocation(RootComponent->GetComponentLocation() + DeltaLocation);
	}
}

void AActor::AddActorLocalOffset(const FVector& DeltaLocation)
{
	if (RootComponent != nullptr)
	{
		// The offset is turned by the root's rotation but not scaled: facing backwards (yaw 180),
		// an offset of (10, 0, 0) moves the actor by -10 along world X.
		RootComponent->SetWorldLocation(RootComponent->GetComponentLocation() + RootComponent->GetComponentQuat().RotateVector(DeltaLocation));
	}
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform);
	return true;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

void AActor::SetActorScale3D(const FVector& NewScale)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale);
	}
}

// Returns the first match in list order, subclasses of the class included, or null when there is
// none.
UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component && std::find(OwnedComponents.begin(), OwnedComponents.end(), Component) == OwnedComponents.end())
	{
		OwnedComponents.push_back(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	std::erase(OwnedComponents, Component);
	// A removed component must not stay behind as the root.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		// Components with bAutoRegister off are left for someone to register explicitly.
		if (Component && Component->bAutoRegister && !Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::UnregisterAllComponents()
{
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component)
		{
			Component->UnregisterComponent();
		}
	}
}

void AActor::InitializeComponents()
{
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		// Initialisation needs a registered component that asked for it, so RegisterAllComponents
		// has to run first.
		if (Component && Component->IsRegistered() && Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const std::vector<TObjectPtr<UActorComponent>> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		// Only initialised components are undone, which keeps the two calls paired.
		if (Component && Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::SetOwner(AActor* NewOwner)
{
	Owner = NewOwner;
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

void AActor::EnableInput(APlayerController* PlayerController)
{
	if (PlayerController == nullptr)
	{
		return;
	}
	if (InputComponent == nullptr)
	{
		// Made once and reused by later calls; the unique name avoids a clash with another object
		// inside this actor.
		InputComponent = NewObject<UInputComponent>(this, MakeUniqueObjectName(this, UInputComponent::StaticClass(), "InputComponent"));
		InputComponent->RegisterComponent();
	}
	PlayerController->PushInputComponent(InputComponent);
}

void AActor::DisableInput(APlayerController* PlayerController)
{
	if (PlayerController && InputComponent)
	{
		// The component is taken off the stack but kept, so EnableInput can push it again.
		PlayerController->PopInputComponent(InputComponent);
	}
}

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner)
{
	SetOwner(InOwner);
	if (RootComponent)
	{
		// Placed before registration, so components register with the root already at its spawn
		// position.
		RootComponent->SetWorldTransform(SpawnTransform);
	}
	RegisterAllComponents();
}

void AActor::FinishSpawning(const FTransform& SpawnTransform, bool bIsDefaultTransform)
{
	if (bSpawnFinished)
	{
		return;
	}
	// Set before the steps below, so a nested call from one of their hooks returns at once.
	bSpawnFinished = true;
	// PostSpawnInitialize has already applied a transform, so this matters when the root was set
	// or moved since then, or when a different transform is passed in.
	if (RootComponent && !bIsDefaultTransform && !SpawnTransform.Identical(GetActorTransform()))
	{
		RootComponent->SetWorldTransform(SpawnTransform);
	}
	PreInitializeComponents();
	InitializeComponents();
	PostInitializeComponents();
	if (!bActorInitialized)
	{
		LowLevelFatalError("%s did not call its base PostInitializeComponents", GetFullName().c_str());
	}
	UWorld* World = GetWorld();
	// In a world that has not begun play, BeginPlay is left to a later DispatchBeginPlay. The last
	// test covers an actor marked for destruction by one of the initialisation hooks.
	if (World && World->HasBegunPlay() && !bActorIsBeingDestroyed)
	{
		DispatchBeginPlay();
	}
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Set before BeginPlay, so a nested dispatch does nothing and components already see the actor
	// as playing.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::RouteEndPlay(EEndPlayReason Reason)
{
	if (bActorHasBegunPlay)
	{
		EndPlay(Reason);
		// Cleared only after EndPlay, so code running inside it still finds HasActorBegunPlay
		// true.
		bActorHasBegunPlay = false;
	}
	// Runs even if play never began, since components are initialised at the end of spawning
	// regardless of play.
	UninitializeComponents();
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryActorTick.UnRegisterTickFunction();
		return;
	}
	// An actor that cannot tick is never registered, and one already registered is not added
	// twice.
	if (PrimaryActorTick.bCanEverTick && !PrimaryActorTick.IsTickFunctionRegistered())
	{
		PrimaryActorTick.RegisterTickFunction(GetWorld());
	}
}
