// ABFDesignCanvasActor: shows the canvas of the current design option. The data owner sets the canvas and
// its design option before the spawn finishes.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

class ABFGridActor;
class ABFSelectionPlane;
class UBFBaseDataObject;
class UBFDesignCanvas;
class UBFTopLevelDesignOptionData;

class ABFDesignCanvasActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFDesignCanvasActor, ABFBaseDataActor)

public:
	ABFDesignCanvasActor();

	TObjectPtr<USceneComponent> SceneComponent;
	float PlaneXYScale = 100.0f;
	float PlaneThickness = 10.0f;
	TObjectPtr<UBFDesignCanvas> CanvasData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<ABFSelectionPlane> SelectionPlane;
	TObjectPtr<ABFGridActor> GridActor;

protected:
	TMap<TObjectPtr<UBFBaseDataObject>, TObjectPtr<AActor>> PlacedActors;
};
