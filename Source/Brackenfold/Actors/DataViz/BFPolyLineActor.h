// ABFPolyLineActor: draws a polyline.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFPolyLineActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFPolyLineActor, ABFBaseDataVizActor)
};
