// ABFDeckPartitionPolylineActor: draws a deck partition line at the level's height, just above it,
// while its level is focused.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

class ABFDeckPartitionPolylineActor : public ABFPolyLineActor
{
	DECLARE_CLASS(ABFDeckPartitionPolylineActor, ABFPolyLineActor)

public:
	// Lines and points depth-tested while unselected, on top otherwise.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override;
	void PostInitializeComponents() override;

	// The level's height and the z-fighting pushback.
	float GetPartitionOffset() const;
};
