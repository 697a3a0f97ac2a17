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

namespace BFWorldAccess
{
	UBFFocusManager* GetFocusManager(const UObject* WorldContext)
	{
		if (WorldContext == nullptr)
		{
			return nullptr;
		}
		// The controller the object lives in (a data owner and all its data do), else the world's first.
		const ABFPlayerControllerV2* Controller = WorldContext->GetTypedOuter<ABFPlayerControllerV2>();
		if (Controller == nullptr)
		{
			const UWorld* World = WorldContext->GetWorld();
			Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
		}
		const UBFToolsManagerComponent* ToolsManager = Controller != nullptr ? Controller->ToolsManager.Get() : nullptr;
		return ToolsManager != nullptr ? ToolsManager->FocusManager.Get() : nullptr;
	}

	const UBFTuneables* GetTuneablesOfObject(const UObject* Object)
	{
		const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		const UBFTuneables* Asset = GameInstance != nullptr ? GameInstance->TuneableDataAsset.Get() : nullptr;
		return Asset != nullptr ? Asset : GetDefault<UBFTuneables>();
	}

	UBFDataOwner* GetDataOwner(const UObject* WorldContext)
	{
		const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
		const ABFPlayerControllerV2* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
		return Controller != nullptr ? Controller->ProjectDataOwner.Get() : nullptr;
	}

	UBFProjectData* GetProjectData(const UObject* WorldContext)
	{
		const UBFDataOwner* Owner = GetDataOwner(WorldContext);
		return Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	}
}
