// ABFDesignCanvasActor: shows the canvas of the current design option. The data owner sets both
// members before the spawn finishes.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFDesignCanvas;
class UBFTopLevelDesignOptionData;

class ABFDesignCanvasActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFDesignCanvasActor, ABFBaseDataVizActor)

public:
	TObjectPtr<UBFDesignCanvas> CanvasData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
};
