// ABFCalculatedDeckActor: draws a calculated deck.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFCalculatedDeckActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFCalculatedDeckActor, ABFBaseDataVizActor)
};
