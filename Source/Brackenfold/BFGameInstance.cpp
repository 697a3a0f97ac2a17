#include "Source/Brackenfold/BFGameInstance.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/UI/BFEmbedWebWidget.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"

UBFGameInstance::UBFGameInstance()
{
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		TuneableDataAsset = NewObject<UBFTuneables>(this, "TuneableDataAsset");
	}
	DesignCanvasActorClass = ABFDesignCanvasActor::StaticClass();
	SelectionPlaneClass = ABFSelectionPlane::StaticClass();
}

void UBFGameInstance::Init()
{
	EnsureGlobalLineRenderer();
	Super::Init();
}

void UBFGameInstance::OnStart()
{
	EnsureGlobalLineRenderer();
	if (!GlobalLineRenderer->IsRegistered() && GetWorld() != nullptr)
	{
		GlobalLineRenderer->RegisterComponentWithWorld(GetWorld());
	}
	Super::OnStart();
}

void UBFGameInstance::Shutdown()
{
	if (IsValid(GlobalLineRenderer) && !GlobalLineRenderer->IsBeingDestroyed())
	{
		GlobalLineRenderer->DestroyComponent();
	}
	GlobalLineRenderer = nullptr;
	Super::Shutdown();
}

void UBFGameInstance::EnsureGlobalLineRenderer()
{
	if (!IsValid(GlobalLineRenderer) || GlobalLineRenderer->IsBeingDestroyed())
	{
		GlobalLineRenderer = NewObject<UBFLineBatchComponent>(this, "GlobalLineRenderer");
	}
}

IMPLEMENT_CLASS(UBFGameInstance, "/Script/Brackenfold")
{
	Class.Property("TuneableDataAsset", &ThisClass::TuneableDataAsset, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("DesignCanvasActorClass", &ThisClass::DesignCanvasActorClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("SnapIndicatorWidgetClass", &ThisClass::SnapIndicatorWidgetClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("SelectionPlaneClass", &ThisClass::SelectionPlaneClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("FullScreenHTMLUIClass", &ThisClass::FullScreenHTMLUIClass, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("GlobalLineRenderer", &ThisClass::GlobalLineRenderer, CPF_InstancedReference | CPF_ExportObject);
}
