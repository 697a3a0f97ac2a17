// ABFLevelDataActor: stands for a level and holds the actors of what its key plan shows.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/Interfaces/BFHasUnderlayImage.h"

class ABFBoundaryDataActor;
class ABFCalculatedDeckActor;
class ABFCalculatedStructuralPlanActor;
class ABFCosmeticRoofActor;
class ABFDeckPartitionPolylineActor;
class ABFDeckRegionDataActor;
class ABFPolyLineActor;
class ABFReferenceUnderlayImageActor;
class ABFSpaceDataActor;
class ABFStructuralPolyLineActor;
class UBFBuildingData;
class UBFDeckRegion;
class UBFKeyPlanData;
class UBFLevelData;
class UBFPolyLineData;
class UBFSpaceData;

class ABFLevelDataActor : public ABFBaseFocusableDataActor, public IBFHasUnderlayImage
{
	DECLARE_CLASS(ABFLevelDataActor, ABFBaseFocusableDataActor)

public:
	ABFLevelDataActor();
	AActor* GetImageUnderlayActorPointer() override;
	UObject* GetImageData() override;

	TObjectPtr<USceneComponent> RootSceneComp;
	TObjectPtr<UBFKeyPlanData> CurrentKeyPlan;
	TObjectPtr<UBFBuildingData> BuildingData;

protected:
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFPolyLineActor>> KeyPolylineActors;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFStructuralPolyLineActor>> StructuralBayActors;
	TMap<TObjectPtr<UBFPolyLineData>, TObjectPtr<ABFDeckPartitionPolylineActor>> DeckPartitionLineActors;
	TMap<TObjectPtr<UBFSpaceData>, TObjectPtr<ABFSpaceDataActor>> SpaceActors;
	TMap<TObjectPtr<UBFDeckRegion>, TObjectPtr<ABFDeckRegionDataActor>> DeckRegionActors;
	TObjectPtr<ABFBoundaryDataActor> BoundaryActor;
	TObjectPtr<ABFCalculatedDeckActor> CalculatedDeckActor;
	TObjectPtr<ABFCosmeticRoofActor> RoofActor;
	TObjectPtr<ABFCalculatedStructuralPlanActor> StructuralPlanActor;
	TObjectPtr<UBFLevelData> LevelBelow;
	TObjectPtr<ABFReferenceUnderlayImageActor> KeyplanUnderlayImageActor;
};
