// UBFGameInstance: the application's game instance. It holds the running application's tuneables
// and the class the data owner spawns to show a design option's canvas.
#pragma once

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class ABFDesignCanvasActor;
class UBFTuneables;

class UBFGameInstance : public UGameInstance
{
	DECLARE_CLASS(UBFGameInstance, UGameInstance)

public:
	// Starts with the tuneables' defaults and the canvas actor class itself.
	UBFGameInstance();

	TObjectPtr<UBFTuneables> TuneableDataAsset;
	TSubclassOf<ABFDesignCanvasActor> DesignCanvasActorClass;
};
