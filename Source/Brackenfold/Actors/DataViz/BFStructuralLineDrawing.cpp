/*
 * Small stateless helpers for drawing structural lines. Lookups that fail give null or the
 * identity transform instead of stopping, so a caller can chain them, passing the controller found
 * by one to the next, and test the end result.
 */
#include "Source/Brackenfold/Actors/DataViz/BFStructuralLineDrawing.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Enums/BFLineStatus.h"

namespace BFStructuralLineDrawing
{
	FTransform GetOwnerTransform(const AActor* Actor)
	{
		const AActor* Owner = Actor != nullptr ? Actor->GetOwner() : nullptr;
		return Owner != nullptr && Owner->GetRootComponent() != nullptr ? Owner->GetRootComponent()->GetComponentTransform() : FTransform();
	}

	ABFPlayerControllerV2* GetPlayerController(const AActor* Actor, TObjectPtr<ABFPlayerControllerV2>& Cached)
	{
		// Only a null cache is looked up. If the world has no matching controller yet, the cache
		// stays null and the next call tries again; once filled, it is returned without another
		// look at the world.
		if (Cached == nullptr)
		{
			const UWorld* World = Actor != nullptr ? Actor->GetWorld() : nullptr;
			Cached = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
		}
		return Cached.Get();
	}

	ABFCameraPawn* GetCameraPawn(ABFPlayerControllerV2* Controller)
	{
		return Controller != nullptr ? Cast<ABFCameraPawn>(Controller->GetPawn()) : nullptr;
	}

	const FBFProductVariant* FindVariant(const UBFProjectData* Project, const FGuid& VariantId)
	{
		// The result points into the library's own pool, so it should not be kept across changes
		// to that pool.
		return Project != nullptr && Project->Library != nullptr ? Project->Library->ProductPool.Variants.Find(VariantId) : nullptr;
	}

	void DrawLine(const AActor* Actor, ABFPlayerControllerV2* Controller, const FVector& Start, const FVector& End, const FBFLineActorSettings& Style)
	{
		// Without a global line component for the actor the line is dropped silently.
		if (UBFLineBatchComponent* Lines = UBFLineBatchComponent::GetGlobal(Actor))
		{
			Lines->AddLineWithStatus(Start, End, Controller, Style, EBFLineStatus::Normal, -1);
		}
	}
}
