// UBFGameInstance: the application's game instance. It holds the running application's tuneables,
// the class the data owner spawns to show a design option's canvas and the class of the snap
// indicator the tools manager shows (none: no indicator).
#pragma once

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class ABFDesignCanvasActor;
class UBFSnapIndicatorWidget;
class UBFTuneables;

class UBFGameInstance : public UGameInstance
{
	DECLARE_CLASS(UBFGameInstance, UGameInstance)

public:
	// Starts with the tuneables' defaults and the canvas actor class itself.
	UBFGameInstance();

	TObjectPtr<UBFTuneables> TuneableDataAsset;
	TSubclassOf<ABFDesignCanvasActor> DesignCanvasActorClass;
	TSubclassOf<UBFSnapIndicatorWidget> SnapIndicatorWidgetClass;
};
