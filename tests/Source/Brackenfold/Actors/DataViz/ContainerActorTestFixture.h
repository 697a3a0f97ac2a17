// The container actors' world: the data-visualisation tests' project (option A places buildings A
// and B of three levels each) with the line renderer, level heights of 300, 350 and 400, and a
// design canvas actor spawned for a design option.
#pragma once

#include "LineComponentTestFixture.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"

class FContainerActorTestFixture : public FLineComponentTestFixture
{
protected:
	static constexpr float Heights[3] = {300.0f, 350.0f, 400.0f};

	FContainerActorTestFixture();

	ABFDesignCanvasActor* SpawnCanvas(UBFTopLevelDesignOptionData* Option, const FVector& Root = FVector::ZeroVector);
	ABFBuildingPlacementDataActor* PlacementActor(const ABFDesignCanvasActor* Canvas, const UBFBuildingPlacementData* Placement) const;
	// The canvas's actor of the level of the placement's building.
	ABFLevelDataActor* LevelActor(const ABFDesignCanvasActor* Canvas, const UBFBuildingPlacementData* Placement, const UBFLevelData* Level) const;
	// The level's root height in the world.
	static double WorldZ(const AActor* Actor);
};
