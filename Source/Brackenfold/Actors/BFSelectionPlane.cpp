/*
 * Builds a box component as the actor's root and sizes it twice, in the constructor from the
 * default values and again when play begins.
 */
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"

#include "Platform/Framework/Components/BoxComponent.h"
#include "Platform/Object/Reflection/Registration.h"

ABFSelectionPlane::ABFSelectionPlane()
{
	PrimaryActorTick.bCanEverTick = false;
	PlaneCollision = CreateDefaultSubobject<UBoxComponent>("SelectionPlaneCollision");
	SetRootComponent(PlaneCollision);
	PlaneCollision->SetBoxExtent(FVector(100.0, 100.0, PlaneThickness));
}

void ABFSelectionPlane::BeginPlay()
{
	Super::BeginPlay();
	// Z keeps scale 1, so PlaneThickness is not multiplied. Extents are half sizes: with the
	// defaults the box measures 20000 by 20000 by 20.
	PlaneCollision->SetRelativeScale3D(FVector(PlaneXYScale, PlaneXYScale, 1.0));
	// Repeated because PlaneThickness may have been configured after the constructor ran.
	PlaneCollision->SetBoxExtent(FVector(100.0, 100.0, PlaneThickness), /*bUpdateOverlaps=*/true);
}

IMPLEMENT_CLASS(ABFSelectionPlane, "/Script/Brackenfold")
{
	Class.Property("PlaneCollision", &ThisClass::PlaneCollision, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("PlaneXYScale", &ThisClass::PlaneXYScale, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("PlaneThickness", &ThisClass::PlaneThickness, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
