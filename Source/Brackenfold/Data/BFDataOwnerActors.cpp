// The data owner's three scene actors, kept in step with the root of the focus and the model display
// mode.
#include "Source/Brackenfold/Data/BFDataOwner.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFTopLevelDesignOptionDataActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

namespace
{
	// An actor whose destruction has begun counts as gone here, so HandleRootFocusChanged makes a
	// new representation manager actor instead of keeping one that is on its way out.
	bool IsLiveActor(const AActor* Actor) { return IsValid(Actor) && !Actor->IsActorBeingDestroyed(); }

	// The game instance's canvas actor class; the canvas actor itself in a world without the
	// application's game instance.
	UClass* FindCanvasActorClass(const UWorld* World)
	{
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		UClass* Class = GameInstance != nullptr ? GameInstance->DesignCanvasActorClass.Get() : nullptr;
		// An application game instance whose canvas class is not set ends here too, so the spawn
		// always gets a class.
		return Class != nullptr ? Class : ABFDesignCanvasActor::StaticClass();
	}
}

void UBFDataOwner::DestroySceneActor(AActor* Actor)
{
	// Null is accepted, so callers pass their pointer unchecked. The caller's own pointer is not
	// cleared here; each caller resets or overwrites it.
	if (IsValid(Actor))
	{
		Actor->Destroy();
	}
}

void UBFDataOwner::CreateCanvasActor(UBFTopLevelDesignOptionData* DesignOption)
{
	UWorld* World = GetWorld();
	// A valid canvas actor blocks a second one, so a caller that wants a replacement destroys the
	// old one and clears the pointer first. A null design option is normal: it is what a root of
	// another class becomes.
	if (!IsValid(ProjectData) || DesignOption == nullptr || IsValid(CurrentCanvasActor) || World == nullptr)
	{
		return;
	}
	// Spawning is deferred so that the canvas data and the design option are in place before
	// FinishSpawning completes the actor and its start-up code can read them.
	ABFDesignCanvasActor* Actor = World->SpawnActorDeferred<ABFDesignCanvasActor>(FindCanvasActorClass(World), FTransform());
	if (Actor == nullptr)
	{
		return;
	}
	Actor->CanvasData = DesignOption->Canvas;
	Actor->DesignOptionData = DesignOption;
	Actor->FinishSpawning(FTransform());
	CurrentCanvasActor = Actor;
}

void UBFDataOwner::CreateDesignOptionActor(UBFTopLevelDesignOptionData* DesignOption)
{
	UWorld* World = GetWorld();
	// The canvas actor must already stand, because this actor takes its transform from it; that is
	// why CreateCanvasActor is called first.
	if (!IsValid(ProjectData) || !IsValid(DesignOption) || !IsValid(CurrentCanvasActor) || World == nullptr)
	{
		return;
	}
	if (IsValid(CurrentDesignOptionActor))
	{
		// An actor already showing this design option is kept as it is; one showing another is
		// replaced.
		if (CurrentDesignOptionActor->DesignOptionData == DesignOption)
		{
			return;
		}
		DestroySceneActor(CurrentDesignOptionActor);
	}
	const USceneComponent* CanvasRoot = CurrentCanvasActor->GetRootComponent();
	const FTransform Transform = CanvasRoot != nullptr ? CanvasRoot->GetComponentTransform() : FTransform();
	auto* Actor = World->SpawnActorDeferred<ABFTopLevelDesignOptionDataActor>(ABFTopLevelDesignOptionDataActor::StaticClass(), Transform);
	if (Actor == nullptr)
	{
		// The previous actor may have been destroyed just above, so the pointer must not stay on
		// it.
		CurrentDesignOptionActor = nullptr;
		return;
	}
	Actor->FocusableData = DesignOption;
	Actor->DesignOptionData = DesignOption;
	Actor->FinishSpawning(Transform);
	CurrentDesignOptionActor = Actor;
}

void UBFDataOwner::CreateRepresentationManagerActor(std::weak_ptr<FBFRepresentationManager> Manager)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	auto* Actor = World->SpawnActorDeferred<ABFRepresentationManagerActor>(ABFRepresentationManagerActor::StaticClass(), FTransform());
	if (Actor != nullptr)
	{
		Actor->RepresentationManager = std::move(Manager);
		Actor->FinishSpawning(FTransform());
		// The render settings actor shows the points this actor queues in the same frame.
		for (TActorIterator<ABFRenderSettingsActor> It(World); It; ++It)
		{
			(*It)->PrimaryActorTick.AddPrerequisite(Actor, Actor->PrimaryActorTick);
		}
	}
	// A failed spawn stores null, which is not live, so the next change of root tries again.
	RepresentationManagerActor = Actor;
}

void UBFDataOwner::HandleRootFocusChanged(UBFFocusableDataObject* NewRoot)
{
	if (!IsValid(ProjectData))
	{
		return;
	}
	// Both actors go before anything is made, since a canvas actor still standing would make
	// CreateCanvasActor return early.
	DestroySceneActor(CurrentCanvasActor);
	CurrentCanvasActor = nullptr;
	DestroySceneActor(CurrentDesignOptionActor);
	CurrentDesignOptionActor = nullptr;
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearDriverSelection();
	}
	// A root that is not a top-level design option gives null here: both create calls then do
	// nothing and the scene stays without a canvas.
	UBFTopLevelDesignOptionData* Root = Cast<UBFTopLevelDesignOptionData>(NewRoot);
	CreateCanvasActor(Root);
	CreateDesignOptionActor(Root);
	// Unlike the other two, this actor outlives a change of root and is made only when none is
	// live.
	if (!IsLiveActor(RepresentationManagerActor))
	{
		CreateRepresentationManagerActor(GetRepresentationManager());
	}
}

void UBFDataOwner::HandleModelDisplayModeChanged(EBFModelDisplayMode Mode)
{
	(void)Mode;
	DestroySceneActor(CurrentCanvasActor);
	CurrentCanvasActor = nullptr;
	// The design option actor stays and tells which option the new canvas shows; without it no
	// canvas is made.
	if (IsValid(CurrentDesignOptionActor))
	{
		CreateCanvasActor(CurrentDesignOptionActor->DesignOptionData);
	}
}
