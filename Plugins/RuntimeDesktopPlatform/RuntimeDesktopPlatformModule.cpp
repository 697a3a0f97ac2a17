/*
 * Creates the desktop platform at module start-up and destroys it at shut-down, so callers must
 * not keep its pointer beyond that.
 */
#include "Plugins/RuntimeDesktopPlatform/RuntimeDesktopPlatformModule.h"

#include "Plugins/RuntimeDesktopPlatform/RuntimeDesktopPlatform.h"

#include "Platform/Framework/Modules/ModuleManager.h"

IMPLEMENT_MODULE(FRuntimeDesktopPlatformModule, RuntimeDesktopPlatform)

void FRuntimeDesktopPlatformModule::StartupModule()
{
	DesktopPlatform = std::make_unique<FRuntimeDesktopPlatform>();
}

void FRuntimeDesktopPlatformModule::ShutdownModule()
{
	DesktopPlatform.reset();
}
