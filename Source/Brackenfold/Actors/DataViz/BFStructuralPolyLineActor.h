// ABFStructuralPolyLineActor: draws a structural bay line.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

class ABFStructuralPolyLineActor : public ABFPolyLineActor
{
	DECLARE_CLASS(ABFStructuralPolyLineActor, ABFPolyLineActor)

public:
};
