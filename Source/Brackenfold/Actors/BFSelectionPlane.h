// ABFSelectionPlane: the thin box that stands for the work plane in the scene. Its extent is set
// from the fixed 100 and PlaneThickness; PlaneXYScale applies once play begins.
#pragma once

#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class UBoxComponent;

class ABFSelectionPlane : public AActor
{
	DECLARE_CLASS(ABFSelectionPlane, AActor)

public:
	ABFSelectionPlane();
	// The box spans 100 * PlaneXYScale across and PlaneThickness up and down from the actor.
	void BeginPlay() override;

	TObjectPtr<UBoxComponent> PlaneCollision;
	float PlaneXYScale = 100.0f;
	float PlaneThickness = 10.0f;
};
