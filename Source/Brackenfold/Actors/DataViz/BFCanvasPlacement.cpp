/*
 * Adds translations only: the canvas's rotation and scale stay out of the result, so a root at X
 * 100 and a placement at X 20 give 120.
 */
#include "Source/Brackenfold/Actors/DataViz/BFCanvasPlacement.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"

FTransform BFCanvasPlacement::PlaceOnCanvas(const AActor* Canvas, const FTransform& Placement, const FVector& Offset)
{
	const USceneComponent* Root = Canvas != nullptr ? Canvas->GetRootComponent() : nullptr;
	const FVector RootLocation = Root != nullptr ? Root->GetComponentLocation() : FVector::ZeroVector;
	return FTransform(Placement.GetRotation(), RootLocation + Placement.GetTranslation() + Offset, FVector::OneVector);
}
