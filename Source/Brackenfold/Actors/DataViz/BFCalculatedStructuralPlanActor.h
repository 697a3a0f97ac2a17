// ABFCalculatedStructuralPlanActor: draws a level's calculated structural plan.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFCalculatedStructuralPlanActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFCalculatedStructuralPlanActor, ABFBaseDataVizActor)
};
