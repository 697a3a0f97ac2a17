#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

void ABFBaseFocusableDataActor::SpawnChildActors() {}

void ABFBaseFocusableDataActor::PruneChildActors() {}

void ABFBaseFocusableDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	BindToFocusableData();
}

void ABFBaseFocusableDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	std::vector<ABFBaseDataVizActor*> Annotations;
	for (const auto& [PolyLine, Actor] : SpawnedAnnotations)
	{
		Annotations.push_back(Actor.Get());
	}
	SpawnedAnnotations.Empty();
	for (ABFBaseDataVizActor* Actor : Annotations)
	{
		if (Actor != nullptr)
		{
			Actor->Destroy();
		}
	}
}

void ABFBaseFocusableDataActor::BindToFocusableData() {}

void ABFBaseFocusableDataActor::SpawnAnnotation(UBFPolyLineData* /*PolyLine*/) {}

ABFBaseDataVizActor* ABFBaseFocusableDataActor::FindAnnotation(const UBFPolyLineData* PolyLine) const
{
	const TObjectPtr<ABFBaseDataVizActor>* Found = SpawnedAnnotations.Find(const_cast<UBFPolyLineData*>(PolyLine));
	return Found != nullptr ? Found->Get() : nullptr;
}

void ABFBaseFocusableDataActor::DestroyAnnotation(const UBFPolyLineData* PolyLine)
{
	UBFPolyLineData* Key = const_cast<UBFPolyLineData*>(PolyLine);
	if (const TObjectPtr<ABFBaseDataVizActor>* Found = SpawnedAnnotations.Find(Key))
	{
		ABFBaseDataVizActor* Actor = Found->Get();
		SpawnedAnnotations.Remove(Key);
		if (Actor != nullptr)
		{
			Actor->Destroy();
		}
	}
}

IMPLEMENT_CLASS(ABFBaseFocusableDataActor, "/Script/Brackenfold")
{
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("LevelData", &ThisClass::LevelData);
	Class.Property("FocusableData", &ThisClass::FocusableData);
	Class.Property("SpawnedAnnotations", &ThisClass::SpawnedAnnotations, CPF_NativeAccessSpecifierPrivate);
}
