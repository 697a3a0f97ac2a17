// UBFGameInstance: the application's game instance. It holds the running application's tuneables,
// the class the data owner spawns to show a design option's canvas, the class of the snap
// indicator the tools manager shows (none: no indicator), the class of the selection plane the
// canvas actor spawns, and the one line renderer every overlay line and point goes through.
#pragma once

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class ABFDesignCanvasActor;
class ABFSelectionPlane;
class UBFEmbedWebWidget;
class UBFLineBatchComponent;
class UBFSnapIndicatorWidget;
class UBFTuneables;

class UBFGameInstance : public UGameInstance
{
	DECLARE_CLASS(UBFGameInstance, UGameInstance)

public:
	// Starts with the tuneables' defaults and the canvas actor class itself.
	UBFGameInstance();

	// Each makes GlobalLineRenderer when it is missing or being destroyed; once the game has
	// started it takes part in the game's world. Shutdown destroys it.
	void Init() override;
	void OnStart() override;
	void Shutdown() override;

	TObjectPtr<UBFTuneables> TuneableDataAsset;
	TSubclassOf<ABFDesignCanvasActor> DesignCanvasActorClass;
	TSubclassOf<UBFSnapIndicatorWidget> SnapIndicatorWidgetClass;
	TSubclassOf<ABFSelectionPlane> SelectionPlaneClass;
	// The widget the state machine shows the HTML application in; none: no page is shown.
	TSubclassOf<UBFEmbedWebWidget> FullScreenHTMLUIClass;
	TObjectPtr<UBFLineBatchComponent> GlobalLineRenderer;

private:
	void EnsureGlobalLineRenderer();
};
