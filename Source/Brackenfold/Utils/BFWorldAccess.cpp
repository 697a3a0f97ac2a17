/*
 * Finds the application's services by walking from a context object to its world, then to the
 * first player controller or the game instance, and on to the service wanted. Nothing is cached,
 * so a result reflects the moment of the call. Quiet lookups return null at the first missing
 * link, and the reporting getters wrap such a lookup in Required, which adds the failed assertion
 * but still returns null. Callers therefore have to check the result in both cases.
 */
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
	ABFPlayerControllerV2* FindController(const UObject* WorldContext)
	{
		const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
		// A first controller of another class fails the cast and counts as no controller.
		return World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	}

	// Reports the missing service once per call and hands back what was found (null).
	template <typename T> T* Required(T* Service, const char* What)
	{
		if (Service == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("%s is not available in this world.", What);
		}
		return Service;
	}

	UBFStyleManager* FindStyleManager(const UObject* WorldContext)
	{
		// Takes the quiet lookup, so that GetStyleManager reports a missing owner once, as a
		// missing style manager, and the callers that accept null report nothing.
		const UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(WorldContext);
		return Owner != nullptr ? Owner->StyleManager.Get() : nullptr;
	}
}

namespace BFWorldAccess
{
	UBFDataOwner* GetDataOwner(const UObject* WorldContext) { return Required(GetDataOwnerOrNull(WorldContext), "The data owner"); }

	UBFDataOwner* GetDataOwnerOrNull(const UObject* WorldContext)
	{
		const ABFPlayerControllerV2* Controller = FindController(WorldContext);
		return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
	}

	UBFDataObjectChangeBroker* GetChangeBroker(const UObject* WorldContext)
	{
		// The reporting getter is used here, so a missing owner is reported as such; the broker is
		// only asked for, and reported, when there is an owner.
		const UBFDataOwner* Owner = GetDataOwner(WorldContext);
		return Owner != nullptr ? Required(Owner->Broker.Get(), "The change broker") : nullptr;
	}

	UBFFocusManager* GetFocusManager(const UObject* WorldContext)
	{
		return Required(GetFocusManagerOrNull(WorldContext), "The focus manager");
	}

	UBFFocusManager* GetFocusManagerOrNull(const UObject* WorldContext)
	{
		// Needed because GetTypedOuter is called on the context itself, before FindController and
		// its own null check come into play.
		if (WorldContext == nullptr)
		{
			return nullptr;
		}
		// The controller the object lives in (a data owner and all its data do), else the world's first.
		const ABFPlayerControllerV2* Controller = WorldContext->GetTypedOuter<ABFPlayerControllerV2>();
		// The fallback is for objects outside any controller. If the owning controller exists but
		// has no tools manager, the result is null and the world's first controller is not tried.
		if (Controller == nullptr)
		{
			Controller = FindController(WorldContext);
		}
		const UBFToolsManagerComponent* ToolsManager = Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
		return ToolsManager != nullptr ? ToolsManager->FocusManager.Get() : nullptr;
	}

	UBFToolsManagerComponent* GetToolsManagerOrNull(const UObject* WorldContext)
	{
		const ABFPlayerControllerV2* Controller = FindController(WorldContext);
		return Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
	}

	UBFMeshAssetCache* GetMeshAssetCache(const UObject* WorldContext)
	{
		const ABFPlayerControllerV2* Controller = FindController(WorldContext);
		// Null without a report when the controller or its cache is missing.
		return Controller != nullptr ? Controller->MeshAssetCache.Get() : nullptr;
	}

	UBFStyleManager* GetStyleManager(const UObject* WorldContext) { return Required(FindStyleManager(WorldContext), "The style manager"); }

	UBFStyleManager* GetStyleManagerOrNull(const UObject* WorldContext)
	{
		const ABFPlayerControllerV2* Controller = FindController(WorldContext);
		// During its destruction a controller can still be found and may still hold its data
		// owner, so the state is tested before the style manager is looked up.
		return Controller != nullptr && !Controller->IsActorBeingDestroyed() ? FindStyleManager(WorldContext) : nullptr;
	}

	const FBFTheme* GetTheme(const UObject* WorldContext)
	{
		const UBFStyleManager* StyleManager = GetStyleManager(WorldContext);
		// The pointer refers to the theme that the style manager returns at this moment; fetch it
		// again rather than keep it, since the current theme can change.
		return StyleManager != nullptr ? &StyleManager->GetTheme() : nullptr;
	}

	EBFModelDisplayMode GetModelDisplayMode(const UObject* WorldContext)
	{
		// The quiet lookup fits here because a missing style manager has a valid answer, the
		// default mode.
		const UBFStyleManager* StyleManager = FindStyleManager(WorldContext);
		return StyleManager != nullptr ? StyleManager->GetModelDisplayMode() : EBFModelDisplayMode::Analytical;
	}

	const UBFTuneables* GetTuneables(const UObject* WorldContext)
	{
		const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		// A missing world, a game instance of another class and an unset asset all end in the same
		// report.
		return Required(GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr, "The tuneables asset");
	}

	const UBFTuneables* GetTuneablesOfObject(const UObject* Object)
	{
		const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		const UBFTuneables* Asset = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
		// A null object or one without a world also ends here with the class defaults, so unlike
		// GetTuneables this reports nothing. The defaults are one object shared by the whole
		// class, hence the const result.
		return Asset != nullptr ? Asset : GetDefault<UBFTuneables>();
	}

	UBFProjectData* GetProjectData(const UObject* WorldContext)
	{
		const UBFDataOwner* Owner = GetDataOwnerOrNull(WorldContext);
		// Null also when the owner exists but holds no project at the moment.
		return Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	}
}
