#include "Programs/Brackenfold/ApplicationModules.h"

DECLARE_MODULE_FACTORY(BrackenfoldFeatureFlags);
DECLARE_MODULE_FACTORY(BrackenfoldSplash);
DECLARE_MODULE_FACTORY(UESparkle);
DECLARE_MODULE_FACTORY(BrackenfoldAutoUpdate);
DECLARE_MODULE_FACTORY(BrackenfoldRender);
DECLARE_MODULE_FACTORY(BrackenfoldCrdt);
DECLARE_MODULE_FACTORY(UEVoronoiLibrary);
DECLARE_MODULE_FACTORY(UEVoronoi);
DECLARE_MODULE_FACTORY(UELocalWebUI);
DECLARE_MODULE_FACTORY(WebBrowser);
DECLARE_MODULE_FACTORY(Brackenfold);
DECLARE_MODULE_FACTORY(RuntimeDesktopPlatform);

std::span<const FStaticModule> GetApplicationModules()
{
	// Feature flags come first: every later module may test a flag while it starts. The splash
	// follows at once, so it covers the rest of start-up. The shared-state module starts the
	// collaboration server before the main module and its game instance. The render module follows
	// the update framework, so its shaders and world subsystem exist before the first world.
	static const FStaticModule Modules[] = {
		BF_STATIC_MODULE(BrackenfoldFeatureFlags, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(BrackenfoldSplash, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(UESparkle, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(BrackenfoldAutoUpdate, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(BrackenfoldRender, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(BrackenfoldCrdt, EModuleStartup::AtLaunch),
		// The Voronoi plug-in, which the main module's tributary areas use; no start-up code.
		BF_STATIC_MODULE(UEVoronoiLibrary, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(UEVoronoi, EModuleStartup::AtLaunch),
		// The browser widget's plug-in, before the main module whose user interface it hosts. It
		// loads the headless browser's module, which starts the browser when the first view opens.
		BF_STATIC_MODULE(UELocalWebUI, EModuleStartup::AtLaunch),
		BF_STATIC_MODULE(WebBrowser, EModuleStartup::OnDemand),
		BF_STATIC_MODULE(Brackenfold, EModuleStartup::AtLaunch),
		// Loaded by name when the first file dialog opens.
		BF_STATIC_MODULE(RuntimeDesktopPlatform, EModuleStartup::OnDemand),
	};
	return Modules;
}
