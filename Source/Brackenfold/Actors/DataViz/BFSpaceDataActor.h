// ABFSpaceDataActor: draws a space.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFSpaceDataActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFSpaceDataActor, ABFBaseDataVizActor)
};
