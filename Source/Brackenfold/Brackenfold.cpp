// The main module: it has no start-up code of its own. It holds the table of its reflected types,
// so linking the module links them all.
#include "Platform/Framework/Modules/ModuleInterface.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Source/Brackenfold/BrackenfoldRegistrations.h"

namespace
{
class FBrackenfoldModule : public FDefaultGameModuleImpl
{
	const FBrackenfoldRegistrations& Registrations = GetBrackenfoldRegistrations();
};
}

IMPLEMENT_MODULE(FBrackenfoldModule, Brackenfold)
