// ABFBoundaryDataActor: draws a building's facade outline.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFBoundaryDataActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFBoundaryDataActor, ABFBaseDataVizActor)
};
