// ABFDeckRegionDataActor: draws a deck region.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFDeckRegionDataActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFDeckRegionDataActor, ABFBaseDataVizActor)
};
