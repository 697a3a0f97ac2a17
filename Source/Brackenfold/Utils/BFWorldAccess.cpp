#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

namespace BFWorldAccess
{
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
