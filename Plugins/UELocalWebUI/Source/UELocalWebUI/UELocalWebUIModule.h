// The browser widget plug-in's module: at start-up it loads the "WebBrowser" module and asks it for
// its browser, which starts the browser child on first use (the first view).
#pragma once

#include "Platform/Framework/Modules/ModuleInterface.h"

class FUELocalWebUIModule : public IModuleInterface
{
public:
	void StartupModule() override;
};
