// Both modules of the Voronoi plug-in start with the default implementation and do nothing at
// start-up.
#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Platform/Framework/Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, UEVoronoiLibrary)
IMPLEMENT_MODULE(FDefaultModuleImpl, UEVoronoi)
