// ABFGuideActor: draws a guide polyline.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFGuideActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFGuideActor, ABFBaseDataVizActor)
};
