// The main module: it has no start-up code of its own.
#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Platform/Framework/Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultGameModuleImpl, Brackenfold)
