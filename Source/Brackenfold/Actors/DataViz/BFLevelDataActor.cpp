#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedDeckActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCalculatedStructuralPlanActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFCosmeticRoofActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

ABFLevelDataActor::ABFLevelDataActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	RootSceneComp = CreateDefaultSubobject<USceneComponent>("RootComp");
	SetRootComponent(RootSceneComp);
}

AActor* ABFLevelDataActor::GetImageUnderlayActorPointer() { return KeyplanUnderlayImageActor.Get(); }

UObject* ABFLevelDataActor::GetImageData()
{
	return KeyplanUnderlayImageActor != nullptr ? KeyplanUnderlayImageActor->UnderlayImageData.Get() : nullptr;
}

IMPLEMENT_CLASS(ABFLevelDataActor, "/Script/Brackenfold")
{
	Class.Interface<IBFHasUnderlayImage>();
	Class.Property("RootSceneComp", &ThisClass::RootSceneComp, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("CurrentKeyPlan", &ThisClass::CurrentKeyPlan);
	Class.Property("BuildingData", &ThisClass::BuildingData);
	Class.Property("KeyPolylineActors", &ThisClass::KeyPolylineActors, CPF_Protected);
	Class.Property("StructuralBayActors", &ThisClass::StructuralBayActors, CPF_Protected);
	Class.Property("DeckPartitionLineActors", &ThisClass::DeckPartitionLineActors, CPF_Protected);
	Class.Property("SpaceActors", &ThisClass::SpaceActors, CPF_Protected);
	Class.Property("DeckRegionActors", &ThisClass::DeckRegionActors, CPF_Protected);
	Class.Property("BoundaryActor", &ThisClass::BoundaryActor, CPF_Protected);
	Class.Property("CalculatedDeckActor", &ThisClass::CalculatedDeckActor, CPF_Protected);
	Class.Property("RoofActor", &ThisClass::RoofActor, CPF_Protected);
	Class.Property("StructuralPlanActor", &ThisClass::StructuralPlanActor, CPF_Protected);
	Class.Property("LevelBelow", &ThisClass::LevelBelow, CPF_Protected);
	Class.Property("KeyplanUnderlayImageActor", &ThisClass::KeyplanUnderlayImageActor, CPF_Protected);
}
