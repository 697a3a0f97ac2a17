#include "Programs/Brackenfold/ApplicationModules.h"

DECLARE_MODULE_FACTORY(BrackenfoldFeatureFlags);
DECLARE_MODULE_FACTORY(UESparkle);
DECLARE_MODULE_FACTORY(BrackenfoldAutoUpdate);
DECLARE_MODULE_FACTORY(Brackenfold);
DECLARE_MODULE_FACTORY(RuntimeDesktopPlatform);

std::span<const FStaticModule> GetApplicationModules()
{
	// Feature flags come first: every later module may test a flag while it starts. The splash,
	// render and shared-state modules take their places after the flags, after the update
	// framework and before the main module once they exist.
	static const FStaticModule Modules[] = {
		BF_STATIC_MODULE(BrackenfoldFeatureFlags, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(UESparkle, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(BrackenfoldAutoUpdate, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(Brackenfold, EModuleStartup::AtLaunch),
		// Loaded by name when the first file dialog opens.
		BF_STATIC_MODULE(RuntimeDesktopPlatform, EModuleStartup::OnDemand),
	};
	return Modules;
}
