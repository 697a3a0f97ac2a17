// The "WebBrowser" module: owns the program's one headless browser, started on first use and shut
// down with the module.
#pragma once

#include "Platform/Browser/WebBrowserSingleton.h"
#include "Platform/Framework/Modules/ModuleInterface.h"

#include <memory>

class FWebBrowserModule : public IModuleInterface
{
public:
	// The module, loaded on first use.
	static FWebBrowserModule& Get();

	void ShutdownModule() override;

	// The browser, created on first call; it starts the child when first used.
	std::shared_ptr<FWebBrowserSingleton> GetSingleton();

private:
	std::shared_ptr<FWebBrowserSingleton> Singleton;
};
