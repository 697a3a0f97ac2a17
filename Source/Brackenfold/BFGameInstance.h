// UBFGameInstance: the application's game instance. It carries the application's configuration by
// reference (the tuneables, the actor class the scene spawns for each kind of data object, the
// overlay and page widget classes, the glTF material mapping) and owns the one line renderer that
// every overlay line and point goes through, from start-up until shut-down.
#pragma once

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class ABFBoundaryDataActor;
class ABFBuildingDataActor;
class ABFBuildingPlacementDataActor;
class ABFCalculatedStructuralPlanActor;
class ABFCosmeticRoofActor;
class ABFDeckPartitionPolylineActor;
class ABFDesignCanvasActor;
class ABFGuideActor;
class ABFInferencePointActor;
class ABFLevelDataActor;
class ABFMeasureOverlayActor;
class ABFPolyLineActor;
class ABFSelectionPlane;
class ABFSiteDataActor;
class ABFSitePlacementDataActor;
class ABFSpaceDataActor;
class ABFStructuralPolyLineActor;
class UBFEmbedWebWidget;
class UBFglTFMaterialMappingData;
class UBFLineBatchComponent;
class UBFTuneables;
class UUserWidget;

class UBFGameInstance : public UGameInstance
{
	DECLARE_CLASS(UBFGameInstance, UGameInstance)

public:
	// Starts with the tuneables' defaults and the actor classes the application ships with.
	UBFGameInstance();

	// Sets "p.chaos.AllowCreatePhysxBodies" to "0" and makes GlobalLineRenderer when it is missing
	// or garbage, then the base start-up.
	void Init() override;
	// Once the game has started: makes GlobalLineRenderer again when it is missing or garbage and
	// registers it with the game's world.
	void OnStart() override;
	// Destroys GlobalLineRenderer, then the base shut-down.
	void Shutdown() override;

	TObjectPtr<UBFTuneables> TuneableDataAsset;
	// The actor class the scene spawns for each kind of data object.
	TSubclassOf<ABFBuildingDataActor> BuildingDataActorClass;
	TSubclassOf<ABFLevelDataActor> LevelDataActorClass;
	TSubclassOf<ABFSiteDataActor> SiteDataActorClass;
	TSubclassOf<ABFBuildingPlacementDataActor> BuildingPlacementDataActorClass;
	TSubclassOf<ABFSitePlacementDataActor> SitePlacementDataActorClass;
	TSubclassOf<ABFCosmeticRoofActor> CosmeticRoofActorClass;
	TSubclassOf<ABFPolyLineActor> PolyLineActorClass;
	TSubclassOf<ABFStructuralPolyLineActor> StructuralPolyLineActorClass;
	TSubclassOf<ABFDeckPartitionPolylineActor> DeckPartitionPolylineActorClass;
	TSubclassOf<ABFGuideActor> GuideDataActorClass;
	TSubclassOf<ABFMeasureOverlayActor> MeasureOverlayActorClass;
	TSubclassOf<ABFCalculatedStructuralPlanActor> CalculatedStructuralActorClass;
	TSubclassOf<ABFSpaceDataActor> SpaceDataActorClass;
	TSubclassOf<ABFBoundaryDataActor> BoundaryDataActorClass;
	TSubclassOf<ABFDesignCanvasActor> DesignCanvasActorClass;
	TSubclassOf<ABFInferencePointActor> InferencePointActorClass;
	TSubclassOf<ABFSelectionPlane> SelectionPlaneClass;
	// A second roof class slot, of the cosmetic roof's type; nothing native reads it.
	TSubclassOf<ABFCosmeticRoofActor> RoofActorClass;
	// None: the tools manager shows no snap indicator.
	TSubclassOf<UUserWidget> SnapIndicatorWidgetClass;
	TSubclassOf<UUserWidget> GenericOverlayWidgetClass;
	// The widget the state machine shows the HTML application in; none: no page is shown.
	TSubclassOf<UBFEmbedWebWidget> FullScreenHTMLUIClass;
	TObjectPtr<UBFLineBatchComponent> GlobalLineRenderer;
	TObjectPtr<UBFglTFMaterialMappingData> glTFMaterialMappingData;

protected:
	// Blueprints ask whether this is a testing build: it is not.
	static bool IsTestingBuild() { return false; }

private:
	void EnsureGlobalLineRenderer();
};
