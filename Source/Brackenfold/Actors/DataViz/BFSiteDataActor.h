// ABFSiteDataActor: draws a site.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

class ABFSiteDataActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFSiteDataActor, ABFBaseDataVizActor)
};
