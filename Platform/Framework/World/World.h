// UWorld: one running world: its level of actors, tick functions, timers, game mode and player
// controllers. A frame (Tick) runs the tick groups in order, with the timer manager between
// TG_PostPhysics and TG_PostUpdateWork; a paused world ticks only the pause-proof functions and
// stops its game time and timers.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/GameFramework/EndPlayReason.h"
#include "Platform/Framework/Tick/TickFunction.h"
#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <memory>
#include <vector>

class AActor;
class AGameModeBase;
class APlayerController;
class UGameInstance;
class ULevel;
class UMaterialParameterCollection;
class UMaterialParameterCollectionInstance;
class UWorldSubsystem;

enum class EWorldType : uint8
{
	None,
	Game,
	Editor,
	PIE,
	EditorPreview,
	GamePreview,
	GameRPC,
	Inactive,
};
DECLARE_ENUM(EWorldType)

struct FActorSpawnParameters
{
	// None: a fresh unique name.
	FName Name;
	AActor* Owner = nullptr;
	// With deferred construction the caller sets members, then calls FinishSpawning.
	bool bDeferConstruction = false;
	EObjectFlags ObjectFlags = RF_Transactional;
};

class UWorld : public UObject
{
	DECLARE_CLASS(UWorld, UObject)

	UWorld();
	~UWorld() override;

	// A world of the type with its level, owned by the game instance (which may be null in tests).
	static UWorld* CreateWorld(EWorldType WorldType, UGameInstance* GameInstance, FName WorldName = NAME_None);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	EWorldType WorldType = EWorldType::None;
	// Game, play-in-editor, game preview and game RPC worlds are game worlds.
	bool IsGameWorld() const;

	ULevel* GetCurrentLevel() const { return PersistentLevel; }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	void SetGameMode(AGameModeBase* GameMode) { AuthorityGameMode = GameMode; }
	FTimerManager& GetTimerManager() const { return *TimerManager; }
	FTickTaskManager& GetTickManager() { return TickManager; }

	AActor* SpawnActor(UClass* Class, const FTransform* Transform = nullptr, const FActorSpawnParameters& Parameters = {});
	template <typename T>
	T* SpawnActor(UClass* Class = T::StaticClass(), const FTransform* Transform = nullptr, const FActorSpawnParameters& Parameters = {})
	{
		return Cast<T>(SpawnActor(Class ? Class : T::StaticClass(), Transform, Parameters));
	}
	template <typename T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Owner;
		Parameters.bDeferConstruction = true;
		return Cast<T>(SpawnActor(Class ? Class : T::StaticClass(), &Transform, Parameters));
	}
	// Ends the actor's play, unregisters its components, takes it out of the level and marks it
	// and its components as garbage.
	bool DestroyActor(AActor* Actor);

	// The level's actors in spawn order.
	const std::vector<TObjectPtr<AActor>>& GetActors() const;

	void AddController(APlayerController* Controller);
	void RemoveController(APlayerController* Controller);
	APlayerController* GetFirstPlayerController() const;
	std::vector<APlayerController*> GetPlayerControllers() const;

	// Starts play: every actor begins play (in spawn order), then the world counts as playing.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	// Ends play for every actor, in spawn order.
	void EndPlay(EEndPlayReason Reason);
	// Destroys every actor and stops the world; it is garbage afterwards.
	void DestroyWorld();

	void Tick(ELevelTick TickType, float DeltaSeconds);
	bool IsTickingFrame() const { return bInTick; }

	// Game time (stops while paused), real time, and the last frame's delta.
	double GetTimeSeconds() const { return TimeSeconds; }
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	bool IsPaused() const { return bPaused; }
	void SetPaused(bool bNewPaused) { bPaused = bNewPaused; }
	uint64 GetFrameNumber() const { return FrameNumber; }

	void BeginDestroy() override;

	// The world's subsystem of the class (or of a subclass), null when it has none.
	UWorldSubsystem* GetSubsystemBase(const UClass* Class) const;
	template <typename T>
	T* GetSubsystem() const
	{
		return static_cast<T*>(GetSubsystemBase(T::StaticClass()));
	}
	const std::vector<TObjectPtr<UWorldSubsystem>>& GetSubsystems() const { return Subsystems; }

	// The world's instance of the collection; null when it has none. A new world makes one for every
	// collection that exists then; AddParameterCollectionInstance makes one for a later collection.
	UMaterialParameterCollectionInstance* GetParameterCollectionInstance(const UMaterialParameterCollection* Collection) const;
	// The existing instance, or a new one; null for no collection.
	UMaterialParameterCollectionInstance* AddParameterCollectionInstance(UMaterialParameterCollection* Collection);
	const std::vector<TObjectPtr<UMaterialParameterCollectionInstance>>& GetParameterCollectionInstances() const
	{
		return ParameterCollectionInstances;
	}

	TObjectPtr<ULevel> PersistentLevel;
	TObjectPtr<UGameInstance> OwningGameInstance;
	TObjectPtr<AGameModeBase> AuthorityGameMode;

private:
	// One of each world subsystem class, made with the world.
	void InitializeSubsystems();
	void SetupParameterCollectionInstances();
	void DeinitializeSubsystems();

	std::vector<TObjectPtr<UWorldSubsystem>> Subsystems;
	std::vector<TObjectPtr<UMaterialParameterCollectionInstance>> ParameterCollectionInstances;
	std::vector<TWeakObjectPtr<APlayerController>> PlayerControllers;
	std::unique_ptr<FTimerManager> TimerManager;
	FTickTaskManager TickManager;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.0f;
	uint64 FrameNumber = 0;
	bool bBegunPlay = false;
	bool bPaused = false;
	bool bInTick = false;
};

// The actors of a world that are (or derive from) T, live and not being destroyed, in spawn order.
template <typename T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* World)
	{
		if (World)
		{
			for (AActor* Actor : World->GetActors())
			{
				if (T* Typed = Cast<T>(Actor); Typed && IsValid(Actor) && !Actor->IsActorBeingDestroyed())
				{
					Actors.push_back(Typed);
				}
			}
		}
	}

	explicit operator bool() const { return Index < Actors.size(); }
	T* operator*() const { return Actors[Index]; }
	T* operator->() const { return Actors[Index]; }
	TActorIterator& operator++()
	{
		++Index;
		return *this;
	}

private:
	std::vector<T*> Actors;
	std::size_t Index = 0;
};
