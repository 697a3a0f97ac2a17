// ABFLineBasedDataVizActor: a focusable data-visualisation actor whose segment groups carry a side
// selection and a thickness.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Actors/DataViz/BFFocusableDataVizActor.h"

class ABFLineBasedDataVizActor : public ABFFocusableDataVizActor
{
	DECLARE_CLASS(ABFLineBasedDataVizActor, ABFFocusableDataVizActor)

public:
	uint8 LineSides = BFSegmentSides::Centre;
	float LineThickness = 0.0f;
};
