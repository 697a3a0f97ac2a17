/*
 * Fills in the configuration that other code reads from the game instance and looks after the
 * shared line renderer. The constructor sets the tuneables and the actor classes, and the
 * reflection block at the end exposes them by name. The renderer is made in Init, before there
 * need be a world, registered with the world in OnStart, and destroyed in Shutdown. Init and
 * OnStart both go through EnsureGlobalLineRenderer, so a renderer lost between the two is replaced
 * before it is registered.
 */
#include "Source/Brackenfold/BFGameInstance.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSitePlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFGlobalMaterialParameters.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/BFglTFMaterialMappingData.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"

UBFGameInstance::UBFGameInstance()
{
	// The class default object is only the template for instances, so it gets no tuneables of its
	// own. Code that reads TuneableDataAsset from the default object has to expect null. The
	// material parameters are created with the new asset passed in, so the asset must exist first.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		TuneableDataAsset = NewObject<UBFTuneables>(this, "TuneableDataAsset");
		TuneableDataAsset->GlobalMaterialParameters = BFGlobalMaterialParameters::Create(TuneableDataAsset);
	}
	// These are defaults: a derived class or an edited property can put a subclass in a slot
	// afterwards. The widget class slots are not filled here; UBFApplicationGameInstance sets
	// FullScreenHTMLUIClass in its own constructor, which runs after this one and so has the last
	// word.
	BuildingDataActorClass = ABFBuildingDataActor::StaticClass();
	LevelDataActorClass = ABFLevelDataActor::StaticClass();
	SiteDataActorClass = ABFSiteDataActor::StaticClass();
	BuildingPlacementDataActorClass = ABFBuildingPlacementDataActor::StaticClass();
	SitePlacementDataActorClass = ABFSitePlacementDataActor::StaticClass();
	PolyLineActorClass = ABFPolyLineActor::StaticClass();
	StructuralPolyLineActorClass = ABFStructuralPolyLineActor::StaticClass();
	DeckPartitionPolylineActorClass = ABFDeckPartitionPolylineActor::StaticClass();
	GuideDataActorClass = ABFGuideActor::StaticClass();
	MeasureOverlayActorClass = ABFMeasureOverlayActor::StaticClass();
	CalculatedStructuralActorClass = ABFCalculatedStructuralPlanActor::StaticClass();
	SpaceDataActorClass = ABFSpaceDataActor::StaticClass();
	BoundaryDataActorClass = ABFBoundaryDataActor::StaticClass();
	DesignCanvasActorClass = ABFDesignCanvasActor::StaticClass();
	InferencePointActorClass = ABFInferencePointActor::StaticClass();
	SelectionPlaneClass = ABFSelectionPlane::StaticClass();
}

void UBFGameInstance::Init()
{
	IConsoleManager::Get().SetConsoleVariable("p.chaos.AllowCreatePhysxBodies", "0", ECVF_SetByCode);
	// Made ahead of the base start-up, so that whatever runs from there already finds a renderer,
	// though one not yet registered with a world.
	EnsureGlobalLineRenderer();
	Super::Init();
}

void UBFGameInstance::OnStart()
{
	Super::OnStart();
	EnsureGlobalLineRenderer();
	// A renderer that survived from Init is registered here for the first time, and so is one just
	// made by the line above. The check on IsRegistered keeps a second registration from
	// happening, and without a world the renderer stays unregistered.
	if (!GlobalLineRenderer->IsRegistered() && GetWorld() != nullptr)
	{
		GlobalLineRenderer->RegisterComponentWithWorld(GetWorld());
	}
}

void UBFGameInstance::Shutdown()
{
	// The renderer may be missing or already on its way out, for example when its world went
	// first, so it is destroyed only if still alive.
	if (IsValid(GlobalLineRenderer) && !GlobalLineRenderer->IsBeingDestroyed())
	{
		GlobalLineRenderer->DestroyComponent();
	}
	// Cleared before the base shut-down, so that code running from there sees null, which
	// UBFGameViewportClient::DrawMarquee handles by drawing nothing, and not a destroyed
	// component.
	GlobalLineRenderer = nullptr;
	Super::Shutdown();
}

void UBFGameInstance::EnsureGlobalLineRenderer()
{
	// A component that is being destroyed counts as missing, even while the pointer to it is still
	// set. The new one has the transient package as its outer and not an actor or a world, which
	// is why OnStart has to register it by hand.
	if (!IsValid(GlobalLineRenderer) || GlobalLineRenderer->IsBeingDestroyed())
	{
		GlobalLineRenderer = NewObject<UBFLineBatchComponent>(GetTransientPackage());
	}
}

IMPLEMENT_CLASS(UBFGameInstance, "/Script/Brackenfold")
{
	// Both sets can be edited and are visible to Blueprints, but only ReadWrite lets a Blueprint
	// assign the value at run time; just the widget classes use it.
	constexpr EPropertyFlags ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	constexpr EPropertyFlags ReadWrite = CPF_Edit | CPF_BlueprintVisible;
	Class.Property("TuneableDataAsset", &ThisClass::TuneableDataAsset, ReadOnly);
	Class.Property("BuildingDataActorClass", &ThisClass::BuildingDataActorClass, ReadOnly);
	Class.Property("LevelDataActorClass", &ThisClass::LevelDataActorClass, ReadOnly);
	Class.Property("SiteDataActorClass", &ThisClass::SiteDataActorClass, ReadOnly);
	Class.Property("BuildingPlacementDataActorClass", &ThisClass::BuildingPlacementDataActorClass, ReadOnly);
	Class.Property("SitePlacementDataActorClass", &ThisClass::SitePlacementDataActorClass, ReadOnly);
	Class.Property("CosmeticRoofActorClass", &ThisClass::CosmeticRoofActorClass, ReadOnly);
	Class.Property("PolyLineActorClass", &ThisClass::PolyLineActorClass, ReadOnly);
	Class.Property("StructuralPolyLineActorClass", &ThisClass::StructuralPolyLineActorClass, ReadOnly);
	Class.Property("DeckPartitionPolylineActorClass", &ThisClass::DeckPartitionPolylineActorClass, ReadOnly);
	Class.Property("GuideDataActorClass", &ThisClass::GuideDataActorClass, ReadOnly);
	Class.Property("MeasureOverlayActorClass", &ThisClass::MeasureOverlayActorClass, ReadOnly);
	Class.Property("CalculatedStructuralActorClass", &ThisClass::CalculatedStructuralActorClass, ReadOnly);
	Class.Property("SpaceDataActorClass", &ThisClass::SpaceDataActorClass, ReadOnly);
	Class.Property("BoundaryDataActorClass", &ThisClass::BoundaryDataActorClass, ReadOnly);
	Class.Property("DesignCanvasActorClass", &ThisClass::DesignCanvasActorClass, ReadOnly);
	Class.Property("InferencePointActorClass", &ThisClass::InferencePointActorClass, ReadOnly);
	Class.Property("SelectionPlaneClass", &ThisClass::SelectionPlaneClass, ReadOnly);
	Class.Property("RoofActorClass", &ThisClass::RoofActorClass, ReadOnly);
	Class.Property("SnapIndicatorWidgetClass", &ThisClass::SnapIndicatorWidgetClass, ReadWrite);
	Class.Property("GenericOverlayWidgetClass", &ThisClass::GenericOverlayWidgetClass, ReadWrite);
	Class.Property("FullScreenHTMLUIClass", &ThisClass::FullScreenHTMLUIClass, ReadWrite);
	// Transient, because the renderer is a runtime object that Init makes anew and that must not
	// be saved or loaded with the instance.
	Class.Property("GlobalLineRenderer", &ThisClass::GlobalLineRenderer, CPF_InstancedReference | CPF_ExportObject | CPF_Transient);
	Class.Property("glTFMaterialMappingData", &ThisClass::glTFMaterialMappingData, CPF_None);
	Class.Function("IsTestingBuild", &ThisClass::IsTestingBuild, {}, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Protected);
}
