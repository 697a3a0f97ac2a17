// UBFPolyLineArcRenderComponent: draws the arcs of a polyline through the line renderer.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"

class UBFPolyLineArcRenderComponent : public USceneComponent
{
	DECLARE_CLASS(UBFPolyLineArcRenderComponent, USceneComponent)

public:
	UBFPolyLineArcRenderComponent();

	FBFLineActorSettings Settings;
	EBFPolylineAttributes DefaultLineRenderAttributes = EBFPolylineAttributes::All;

private:
	TObjectPtr<UObject> PolyLineData;
};
