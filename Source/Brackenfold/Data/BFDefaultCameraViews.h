// The camera views a project starts with: a perspective from the south-west corner's side, above
// and looking down onto the default site's centre, the whole site in the frame; a plan view high
// above that centre looking straight down (north up), its width holding the site; the parallel
// view from where the perspective stands.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"

namespace BFDefaultCameraViews
{
	FBFProjectCameraViews Make();
}
