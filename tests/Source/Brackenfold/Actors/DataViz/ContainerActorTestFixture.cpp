/*
 * Gives the levels of both buildings known heights, spawns a canvas actor for a design option and
 * finds the actors that come up beneath it. Tests spawn the canvas first and then look down from
 * it: canvas to placement, placement to building, building to level. A missing step on the way to
 * a level gives null instead of a failure.
 */
#include "ContainerActorTestFixture.h"

#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"

FContainerActorTestFixture::FContainerActorTestFixture()
{
	ShowAllLayers();
	for (std::vector<UBFLevelData*>* Levels : {&LevelsA, &LevelsB})
	{
		for (size_t Index = 0; Index < Levels->size(); ++Index)
		{
			(*Levels)[Index]->SetOverriddenLevelHeight(Heights[Index]);
		}
	}
}

ABFDesignCanvasActor* FContainerActorTestFixture::SpawnCanvas(UBFTopLevelDesignOptionData* Option, const FVector& Root)
{
	const FTransform Transform(Root);
	ABFDesignCanvasActor* Canvas = World()->SpawnActorDeferred<ABFDesignCanvasActor>(nullptr, Transform);
	// The data is assigned between the deferred spawn and FinishSpawning, because play begins in
	// the latter and the canvas needs to know its option by then.
	Canvas->CanvasData = Option->Canvas;
	Canvas->DesignOptionData = Option;
	Canvas->FinishSpawning(Transform);
	// New subscriptions reach the broker's watch index when it next refreshes.
	Broker()->RequestSnapshotUpdate();
	return Canvas;
}

ABFBuildingPlacementDataActor* FContainerActorTestFixture::PlacementActor(
	const ABFDesignCanvasActor* Canvas, const UBFBuildingPlacementData* Placement) const
{
	return Cast<ABFBuildingPlacementDataActor>(Canvas->FindPlacedActor(Placement));
}

ABFLevelDataActor* FContainerActorTestFixture::LevelActor(
	const ABFDesignCanvasActor* Canvas, const UBFBuildingPlacementData* Placement, const UBFLevelData* Level) const
{
	const ABFBuildingPlacementDataActor* Actor = PlacementActor(Canvas, Placement);
	const ABFBuildingDataActor* Building = Actor != nullptr ? Actor->BuildingDataActor.Get() : nullptr;
	return Building != nullptr ? Building->FindLevelActor(Level) : nullptr;
}

double FContainerActorTestFixture::WorldZ(const AActor* Actor) { return Actor->GetActorLocation().Z; }
