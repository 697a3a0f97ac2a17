// ABFMeasureOverlayActor: draws a measure polyline with its end points and its arcs. It makes its end
// point and arc components in its own set-up, not at construction.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class UBFBaseDataObject;
class UBFEndPointComponent;
class UBFPolyLineArcRenderComponent;
class UBFPolyLineData;

class ABFMeasureOverlayActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFMeasureOverlayActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;

	TObjectPtr<UBFBaseDataObject> Overlay;
	TObjectPtr<UBFEndPointComponent> EndPointRenderComponent;
	TObjectPtr<UBFPolyLineArcRenderComponent> ArcRenderComponent;
};
