// ABFReferenceUnderlayImageActor: draws an underlay image.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFReferenceUnderlayImageActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFReferenceUnderlayImageActor, ABFBaseDataVizActor)
};
