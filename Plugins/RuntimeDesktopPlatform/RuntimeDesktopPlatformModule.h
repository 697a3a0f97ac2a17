// The module that provides the desktop platform (the native file dialogs) to the application.
// It is loaded by name, "RuntimeDesktopPlatform", when a dialog is first needed.
#pragma once

#include "Platform/Framework/Desktop/DesktopPlatform.h"
#include "Platform/Framework/Modules/ModuleInterface.h"

#include <memory>

class FRuntimeDesktopPlatformModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;

	// Null outside the module's start-up and shut-down.
	IDesktopPlatform* GetDesktopPlatform() const { return DesktopPlatform.get(); }

private:
	std::unique_ptr<IDesktopPlatform> DesktopPlatform;
};
