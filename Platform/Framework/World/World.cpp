/*
 * Runs a world from creation to destruction. CreateWorld builds the level, then the subsystems and
 * parameter collection instances. SpawnActor adds to the level's actor list, which BeginPlay,
 * EndPlay and DestroyWorld walk; Tick advances the clocks and runs the tick groups and timers. The
 * loops that end play or destroy actors use a copy of the list, because those calls can change it,
 * while BeginPlay reads the live list to pick up newcomers. Player controllers are held weakly, so
 * their readers skip pointers that no longer resolve.
 */
#include "Platform/Framework/World/World.h"

#include "Platform/Framework/Components/ActorComponent.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/MaterialParameterCollection.h"
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Subsystems/WorldSubsystem.h"
#include "Platform/Framework/World/Level.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Object/Reflection/Registry.h"

#include <algorithm>

IMPLEMENT_ENUM(EWorldType, "/Script/Engine")
{
	Enum.Value("None", EWorldType::None);
	Enum.Value("Game", EWorldType::Game);
	Enum.Value("Editor", EWorldType::Editor);
	Enum.Value("PIE", EWorldType::PIE);
	Enum.Value("EditorPreview", EWorldType::EditorPreview);
	Enum.Value("GamePreview", EWorldType::GamePreview);
	Enum.Value("GameRPC", EWorldType::GameRPC);
	Enum.Value("Inactive", EWorldType::Inactive);
}

IMPLEMENT_CLASS(UWorld, "/Script/Engine")
{
	Class.Property("PersistentLevel", &ThisClass::PersistentLevel, CPF_Transient);
	Class.Property("OwningGameInstance", &ThisClass::OwningGameInstance, CPF_Transient);
	Class.Property("AuthorityGameMode", &ThisClass::AuthorityGameMode, CPF_Transient);
	Class.Property("WorldType", &ThisClass::WorldType, CPF_Transient);
	Class.Property("Subsystems", &ThisClass::Subsystems, CPF_Transient);
	Class.Property("ParameterCollectionInstances", &ThisClass::ParameterCollectionInstances, CPF_Transient);
}

UWorld::UWorld()
	: TimerManager(std::make_unique<FTimerManager>())
{
}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(EWorldType InWorldType, UGameInstance* GameInstance, FName WorldName)
{
	UPackage* Package = GetTransientPackage();
	UWorld* World = NewObject<UWorld>(Package, WorldName.IsNone() ? MakeUniqueObjectName(Package, StaticClass(), "World") : WorldName);
	World->WorldType = InWorldType;
	World->OwningGameInstance = GameInstance;
	World->PersistentLevel = NewObject<ULevel>(World, "PersistentLevel");
	// The level and its back pointer must be in place before the subsystems start: SpawnActor
	// returns null without a level, and the level's GetWorld reads OwningWorld.
	World->PersistentLevel->OwningWorld = World;
	World->InitializeSubsystems();
	World->SetupParameterCollectionInstances();
	return World;
}

void UWorld::SetupParameterCollectionInstances()
{
	ForEachObjectOfClass(UMaterialParameterCollection::StaticClass(), [this](UObject* Object) {
		// A class default object is a template rather than a collection in use, and IsValid leaves
		// out collections already marked as garbage.
		if (!Object->HasAnyFlags(RF_ClassDefaultObject) && IsValid(Object))
		{
			AddParameterCollectionInstance(static_cast<UMaterialParameterCollection*>(Object));
		}
	});
}

UMaterialParameterCollectionInstance* UWorld::GetParameterCollectionInstance(const UMaterialParameterCollection* Collection) const
{
	for (UMaterialParameterCollectionInstance* Instance : ParameterCollectionInstances)
	{
		// Without the null test on Collection, a null argument would match an instance whose own
		// collection is null.
		if (Collection != nullptr && Instance != nullptr && Instance->GetCollection() == Collection)
		{
			return Instance;
		}
	}
	return nullptr;
}

UMaterialParameterCollectionInstance* UWorld::AddParameterCollectionInstance(UMaterialParameterCollection* Collection)
{
	if (Collection == nullptr)
	{
		return nullptr;
	}
	// Keeps one instance per collection, so a repeated call doesn't replace an instance already in
	// use.
	if (UMaterialParameterCollectionInstance* Existing = GetParameterCollectionInstance(Collection))
	{
		return Existing;
	}
	auto* Instance = NewObject<UMaterialParameterCollectionInstance>(this);
	Instance->Collection = Collection;
	ParameterCollectionInstances.emplace_back(Instance);
	return Instance;
}

void UWorld::InitializeSubsystems()
{
	// The search below finds only class objects that exist, so the compiled-in ones are
	// constructed first.
	FClassRegistry::ConstructCompiledInTypes();
	std::vector<UObject*> Classes;
	GetObjectsOfClass(UClass::StaticClass(), Classes);
	std::vector<UClass*> SubsystemClasses;
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		if (Class->IsChildOf(UWorldSubsystem::StaticClass()) && !Class->HasAnyClassFlags(CLASS_Abstract))
		{
			SubsystemClasses.push_back(Class);
		}
	}
	// Path-name order makes creation and initialisation independent of the order in which the
	// search returned the classes.
	std::sort(SubsystemClasses.begin(), SubsystemClasses.end(),
		[](const UClass* A, const UClass* B) { return A->GetPathName() < B->GetPathName(); });
	FSubsystemCollectionBase Collection;
	for (UClass* Class : SubsystemClasses)
	{
		// The class default object answers, since no instance exists at this point.
		if (!Class->GetDefaultObject<UWorldSubsystem>()->ShouldCreateSubsystem(this))
		{
			continue;
		}
		UWorldSubsystem* Subsystem = NewObject<UWorldSubsystem>(this, Class);
		// Stored before Initialize runs, so GetSubsystemBase can already find this subsystem and
		// the earlier ones during the call, but not those later in the order.
		Subsystems.push_back(Subsystem);
		Subsystem->Initialize(Collection);
	}
}

void UWorld::DeinitializeSubsystems()
{
	// Moving the list out first means that GetSubsystemBase finds nothing while Deinitialize runs,
	// and that the loop doesn't depend on the member.
	const std::vector<TObjectPtr<UWorldSubsystem>> Ending = std::move(Subsystems);
	Subsystems.clear();
	for (UWorldSubsystem* Subsystem : Ending)
	{
		if (Subsystem)
		{
			Subsystem->Deinitialize();
		}
	}
}

UWorldSubsystem* UWorld::GetSubsystemBase(const UClass* Class) const
{
	for (UWorldSubsystem* Subsystem : Subsystems)
	{
		// The first match wins: asking for a base class that several subsystems share gives the
		// one created first.
		if (Subsystem && Subsystem->GetClass()->IsChildOf(Class))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

bool UWorld::IsGameWorld() const
{
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview
		|| WorldType == EWorldType::GameRPC;
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& Parameters)
{
	if (!BF_ENSURE_MSGF(Class && Class->IsChildOf(AActor::StaticClass()), "SpawnActor needs an actor class"))
	{
		return nullptr;
	}
	if (PersistentLevel == nullptr || IsGarbage())
	{
		return nullptr;
	}
	// The lookup gives no class, so an object of another class with this name in the level also
	// blocks the spawn.
	if (!Parameters.Name.IsNone() && StaticFindObjectFast(nullptr, PersistentLevel, Parameters.Name))
	{
		BF_ENSURE_MSGF(false, "SpawnActor failed: an actor named %s already exists", Parameters.Name.ToString().c_str());
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(PersistentLevel, Class, Parameters.Name, Parameters.ObjectFlags);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	// Listed before initialisation, so GetActors already includes the actor while its spawn
	// callbacks run.
	PersistentLevel->Actors.push_back(Actor);
	const FTransform SpawnTransform = Transform ? *Transform : FTransform::Identity;
	Actor->PostSpawnInitialize(SpawnTransform, Parameters.Owner);
	// A deferred actor is already in the level, but the world's BeginPlay passes over it while
	// IsSpawnFinished is false.
	if (!Parameters.bDeferConstruction)
	{
		Actor->FinishSpawning(SpawnTransform);
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (Actor == nullptr || Actor->GetWorld() != this)
	{
		return false;
	}
	if (Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	// Marked before the callbacks, so a DestroyActor call made from them returns at the check
	// above instead of starting the teardown again.
	Actor->MarkBeingDestroyed();
	Actor->RouteEndPlay(EEndPlayReason::Destroyed);
	Actor->Destroyed();
	// A copy, so the loop holds even if unregistering a component changes the actor's own list.
	const std::vector<TObjectPtr<UActorComponent>> Components = Actor->GetComponents();
	for (UActorComponent* Component : Components)
	{
		if (Component)
		{
			Component->MarkBeingDestroyed();
			Component->UnregisterComponent();
			if (!Component->IsRooted())
			{
				Component->MarkAsGarbage();
			}
		}
	}
	if (PersistentLevel)
	{
		// Removed only after the end-play callbacks, which therefore still see the actor in
		// GetActors.
		std::erase(PersistentLevel->Actors, Actor);
	}
	if (APlayerController* Controller = Cast<APlayerController>(Actor))
	{
		RemoveController(Controller);
	}
	if (AuthorityGameMode == Actor)
	{
		AuthorityGameMode = nullptr;
	}
	if (!Actor->IsRooted())
	{
		Actor->MarkAsGarbage();
	}
	return true;
}

const std::vector<TObjectPtr<AActor>>& UWorld::GetActors() const
{
	// The shared empty list gives the returned reference something to refer to when there is no
	// level.
	static const std::vector<TObjectPtr<AActor>> NoActors;
	return PersistentLevel ? PersistentLevel->Actors : NoActors;
}

void UWorld::AddController(APlayerController* Controller)
{
	for (const TWeakObjectPtr<APlayerController>& Existing : PlayerControllers)
	{
		if (Existing.Get() == Controller)
		{
			return;
		}
	}
	PlayerControllers.emplace_back(Controller);
}

void UWorld::RemoveController(APlayerController* Controller)
{
	std::erase_if(PlayerControllers, [Controller](const TWeakObjectPtr<APlayerController>& Existing) {
		// Get(true) also resolves a controller already marked as garbage. The second test clears
		// out stale entries in the same pass.
		return Existing.Get(true) == Controller || !Existing.IsValid();
	});
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
	{
		if (APlayerController* Live = Controller.Get(); Live && !Live->IsActorBeingDestroyed())
		{
			return Live;
		}
	}
	return nullptr;
}

std::vector<APlayerController*> UWorld::GetPlayerControllers() const
{
	std::vector<APlayerController*> Result;
	for (const TWeakObjectPtr<APlayerController>& Controller : PlayerControllers)
	{
		// Unlike GetFirstPlayerController, this doesn't leave out a controller whose destruction
		// has begun, as long as the weak pointer resolves.
		if (APlayerController* Live = Controller.Get())
		{
			Result.push_back(Live);
		}
	}
	return Result;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop, so HasBegunPlay is already true inside each actor's BeginPlay and a
	// nested call returns at the check above.
	bBegunPlay = true;
	if (PersistentLevel == nullptr)
	{
		return;
	}
	// By index: actors spawned by a BeginPlay join the list and begin play as they are spawned.
	for (std::size_t Index = 0; Index < PersistentLevel->Actors.size(); ++Index)
	{
		// The pointer is copied out because a spawn during DispatchBeginPlay can reallocate the
		// list.
		AActor* Actor = PersistentLevel->Actors[Index];
		if (Actor && Actor->IsSpawnFinished())
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::EndPlay(EEndPlayReason Reason)
{
	if (PersistentLevel)
	{
		const std::vector<TObjectPtr<AActor>> Actors = PersistentLevel->Actors;
		for (AActor* Actor : Actors)
		{
			if (Actor)
			{
				Actor->RouteEndPlay(Reason);
			}
		}
	}
	// Cleared after the loop, so the world still counts as playing while its actors end play;
	// BeginPlay can run again afterwards.
	bBegunPlay = false;
}

void UWorld::DestroyWorld()
{
	if (bBegunPlay)
	{
		EndPlay(EEndPlayReason::Quit);
	}
	if (PersistentLevel)
	{
		const std::vector<TObjectPtr<AActor>> Actors = PersistentLevel->Actors;
		for (AActor* Actor : Actors)
		{
			DestroyActor(Actor);
		}
		// Null entries, which DestroyActor refuses, can still be in the list here.
		PersistentLevel->Actors.clear();
		if (!PersistentLevel->IsRooted())
		{
			PersistentLevel->MarkAsGarbage();
		}
	}
	// Subsystems go after the actors, so an actor's end-play code can still look them up.
	DeinitializeSubsystems();
	PlayerControllers.clear();
	AuthorityGameMode = nullptr;
	// A fresh manager drops the pending timers yet keeps GetTimerManager, which dereferences this
	// pointer, usable.
	TimerManager = std::make_unique<FTimerManager>();
	if (!IsRooted() && !IsGarbage())
	{
		MarkAsGarbage();
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	bInTick = true;
	++FrameNumber;
	RealTimeSeconds += DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;
	// Only game time waits for the pause. From zero, a tick of 0.5 and then a paused tick of 0.5
	// give RealTimeSeconds 1.0, TimeSeconds 0.5 and FrameNumber 2.
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
	}
	TickManager.StartFrame(DeltaSeconds, TickType, bPaused);
	for (ETickingGroup Group : {TG_PrePhysics, TG_StartPhysics, TG_DuringPhysics, TG_EndPhysics, TG_PostPhysics})
	{
		TickManager.RunTickGroup(Group);
	}
	if (!bPaused)
	{
		TimerManager->Tick(DeltaSeconds);
	}
	for (ETickingGroup Group : {TG_PostUpdateWork, TG_LastDemotable, TG_NewlySpawned})
	{
		TickManager.RunTickGroup(Group);
	}
	TickManager.EndFrame();
	bInTick = false;
}

void UWorld::BeginDestroy()
{
	// Ends play for a world that is collected without DestroyWorld. After DestroyWorld the level
	// is normally garbage and this is skipped.
	if (PersistentLevel && !PersistentLevel->IsGarbage())
	{
		const std::vector<TObjectPtr<AActor>> Actors = PersistentLevel->Actors;
		for (AActor* Actor : Actors)
		{
			if (Actor)
			{
				Actor->RouteEndPlay(EEndPlayReason::Quit);
			}
		}
	}
	UObject::BeginDestroy();
}
