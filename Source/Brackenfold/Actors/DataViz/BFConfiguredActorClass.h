// BFConfiguredActorClass: the actor class the game instance configures for a kind of data object,
// checked against the class the spawning code needs. A slot that is empty or holds another class
// gives no class and one report, so nothing is spawned or stored for that object. A world without
// the application's game instance uses the needed class itself, as the data owner does for the
// canvas.
#pragma once

#include "Platform/Object/Pointers/SubclassOf.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/BFGameInstance.h"

class UClass;

namespace BFConfiguredActorClass
{
	void ReportUnusableClass(const char* SlotName, const UClass* Required);

	template <typename ActorType, typename SlotType>
	UClass* Find(const UObject* WorldContext, SlotType UBFGameInstance::*Slot, const char* SlotName)
	{
		const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		if (GameInstance == nullptr)
		{
			return ActorType::StaticClass();
		}
		UClass* Class = (GameInstance->*Slot).Get();
		if (Class == nullptr || !Class->IsChildOf(ActorType::StaticClass()))
		{
			ReportUnusableClass(SlotName, ActorType::StaticClass());
			return nullptr;
		}
		return Class;
	}
}
