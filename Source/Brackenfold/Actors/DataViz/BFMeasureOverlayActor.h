// ABFMeasureOverlayActor: draws a measure polyline's overlay.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFMeasureOverlayActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFMeasureOverlayActor, ABFBaseDataVizActor)
};
