/*
 * Ties a building placement to the building actor that shows it, and drives the per-frame work for
 * that building. PlacementData and DesignOptionData have to be set before component
 * initialisation, which binds the transform event and spawns the building actor. The building
 * actor is attached to this one, so a changed placement transform is applied here and carries
 * over. Tick fetches the gravity pipeline first and then passes its data, or null, to the product
 * style update.
 */
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCanvasPlacement.h"
#include "Source/Brackenfold/Actors/DataViz/BFConfiguredActorClass.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleDriver.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

ABFBuildingPlacementDataActor::ABFBuildingPlacementDataActor()
{
	// The pipeline and style updates run from Tick, so they would stop without this.
	PrimaryActorTick.bCanEverTick = true;
	PlacementRoot = CreateDefaultSubobject<USceneComponent>("BuildingPlacementRoot");
	SetRootComponent(PlacementRoot);
}

void ABFBuildingPlacementDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (GetWorld() == nullptr || !GetWorld()->IsGameWorld() || !BFDataUtils::IsValidAndNotDeleted(PlacementData.Get()))
	{
		return;
	}
	// Clearing first keeps a repeated initialisation from binding the handler twice.
	PlacementData->OnBuildingTransformChanged.RemoveAll(this);
	PlacementData->OnBuildingTransformChanged.AddUObject(this, &ThisClass::HandleBuildingTransformChanged);
	SpawnBuildingDataActor();
}

void ABFBuildingPlacementDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	if (IsValid(PlacementData.Get()))
	{
		PlacementData->OnBuildingTransformChanged.RemoveAll(this);
	}
	// The building actor is an actor of its own and is destroyed explicitly, unless its
	// destruction is already under way.
	if (IsValid(BuildingDataActor.Get()) && !BuildingDataActor->IsActorBeingDestroyed())
	{
		BuildingDataActor->Destroy();
	}
}

void ABFBuildingPlacementDataActor::SpawnBuildingDataActor()
{
	UClass* Class = BFConfiguredActorClass::Find<ABFBuildingDataActor>(this, &UBFGameInstance::BuildingDataActorClass, "BuildingDataActorClass");
	UWorld* World = GetWorld();
	if (Class == nullptr || World == nullptr || PlacementData == nullptr)
	{
		return;
	}
	// The owner is taken to be the canvas. Without an owner or a root on it, the building starts
	// from the identity transform.
	const USceneComponent* CanvasRoot = GetOwner() != nullptr ? GetOwner()->GetRootComponent() : nullptr;
	const FTransform Transform = CanvasRoot != nullptr ? CanvasRoot->GetComponentTransform() : FTransform();
	ABFBuildingDataActor* Building = World->SpawnActorDeferred<ABFBuildingDataActor>(Class, Transform, this);
	if (Building == nullptr)
	{
		return;
	}
	BuildingDataActor = Building;
	// These must be set before FinishSpawning: the building actor's PostInitializeComponents gives
	// up without BuildingData, and binds its selection events on PlacementData.
	Building->BuildingData = PlacementData->BuildingDesign;
	Building->PlacementData = PlacementData;
	Building->DesignOptionData = DesignOptionData;
	Building->FocusableData = PlacementData;
	Building->FinishSpawning(Transform);
	if (Building->GetRootComponent() != nullptr && GetRootComponent() != nullptr)
	{
		// Location and rotation snap to this actor, replacing the canvas transform used for
		// spawning, while the world scale stays. A building spawned at the origin under an actor
		// at X 500 ends at X 500; if that actor had scale 2, the building would keep its world
		// scale of 1.
		const FAttachmentTransformRules SnapKeepingWorldScale{
			EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
		Building->GetRootComponent()->AttachToComponent(GetRootComponent(), SnapKeepingWorldScale);
	}
}

void ABFBuildingPlacementDataActor::HandleBuildingTransformChanged(UBFBuildingPlacementData* /*Placement*/)
{
	// The event has no effect while there is no live building actor to carry along.
	if (IsValid(BuildingDataActor.Get()) && !BuildingDataActor->IsActorBeingDestroyed() && PlacementData != nullptr)
	{
		SetActorTransform(BFCanvasPlacement::PlaceOnCanvas(GetOwner(), PlacementData->GetTransform()));
	}
}

void ABFBuildingPlacementDataActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The local shared pointer keeps the pipeline alive while the style update works on a raw
	// pointer to its data.
	const std::shared_ptr<FBFGravityPipeline> Pipeline = UpdateGravityPipeline();
	if (PlacementData != nullptr)
	{
		// Styles are updated even without a pipeline; the update then gets null in place of the
		// data.
		UpdateProductRepresentationStyles(*PlacementData, Pipeline != nullptr ? &Pipeline->Data : nullptr);
	}
}

std::shared_ptr<FBFGravityPipeline> ABFBuildingPlacementDataActor::UpdateGravityPipeline() const
{
	const std::shared_ptr<FBFGravityPipelineManager> Manager = BFInitializedSingleton<FBFGravityPipelineManager>::Pin();
	if (Manager == nullptr || PlacementData == nullptr)
	{
		return nullptr;
	}
	UBFBuildingData* Building = PlacementData->BuildingDesign.Get();
	UBFProjectData* Project = PlacementData->GetProjectData(/*bThroughDataOwner=*/false);
	// A building that left the project gets no new pipeline: asking for one would re-create the
	// entry that pruning just dropped, every frame.
	const bool bBuildingInProject = BFDataUtils::IsValidAndNotDeleted(Building)
		&& BFDataUtils::FindObjectByGuid(Project, Building->GetObjectId(), UBFBuildingData::StaticClass()) == Building;
	// The lookup has to return this very object. A different object found under the same id counts
	// as the building being gone.
	if (!bBuildingInProject)
	{
		Manager->PrunePipelines(Project);
		return nullptr;
	}
	std::shared_ptr<FBFGravityPipeline> Pipeline = Manager->GetOrCreatePipeline(Building, /*bPrune=*/true);
	// A pipeline keyed by some other id is treated as none, so the styles are not fed another
	// building's data.
	if (Pipeline == nullptr || Pipeline->OwnerKey.GetId() != Building->GetObjectId())
	{
		return nullptr;
	}
	return Pipeline;
}

IMPLEMENT_CLASS(ABFBuildingPlacementDataActor, "/Script/Brackenfold")
{
	// The flags expose the root for viewing and for reading from blueprints, but not for editing.
	Class.Property("PlacementRoot", &ThisClass::PlacementRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("BuildingDataActor", &ThisClass::BuildingDataActor);
}
