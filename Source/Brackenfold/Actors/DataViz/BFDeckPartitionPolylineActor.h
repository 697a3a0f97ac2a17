// ABFDeckPartitionPolylineActor: draws a deck partition line.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

class ABFDeckPartitionPolylineActor : public ABFPolyLineActor
{
	DECLARE_CLASS(ABFDeckPartitionPolylineActor, ABFPolyLineActor)

public:
};
