// UBFEndPointComponent: draws the end points of a polyline through the line renderer.
#pragma once

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"

class UBFEndPointComponent : public USceneComponent
{
	DECLARE_CLASS(UBFEndPointComponent, USceneComponent)

public:
	UBFEndPointComponent();

	FBFLineActorSettings Settings;

private:
	TObjectPtr<UObject> PolyLineData;
};
